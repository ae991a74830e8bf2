/*
 * Combines two signs: the fighter's fall, which is checked first, and a game state of GameOver or
 * Continue.
 */
#include "game/flow/run_over.h"

#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"

namespace dash::game {

bool RunIsOver() {
  if (GameManagerTest::instance && GameManagerTest::instance->fighterFell()) return true;
  const GameState state = GameManager::Instance()->gameState;
  return state == GameState::GameOver || state == GameState::Continue;
}

}  // namespace dash::game
