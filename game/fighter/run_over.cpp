/*
 * Answers whether play has stopped: a dead fighter is enough, otherwise the game state must be
 * GameOver or Continue.
 */
#include "game/fighter/run_over.h"

#include "game/fighter/health.h"
#include "game/flow/game_manager.h"

namespace dash::game {

bool RunIsOver() {
  if (Health::Instance && Health::Instance->isDie) return true;
  const GameState state = GameManager::Instance()->gameState;
  return state == GameState::GameOver || state == GameState::Continue;
}

}  // namespace dash::game
