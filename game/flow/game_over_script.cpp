#include "game/flow/game_over_script.h"

#include "game/enemies/abstract_enemy.h"
#include "game/flow/game_manager.h"
#include "game/waves/spawner.h"

namespace dash::game {

void GameOverScript::Start() { animator = GetComponent<Animator>(); }

void GameOverScript::Update() {
  GameState state = GameManager::Instance()->gameState;
  if (state != GameState::GameOver && state != GameState::Continue) return;
  if (AbstractEnemy* enemy = GetComponent<AbstractEnemy>()) enemy->set_enabled(false);
  if (animator) animator->set_enabled(false);
  if (Spawner::instance && Spawner::instance->enabled()) Spawner::instance->set_enabled(false);
}

}  // namespace dash::game
