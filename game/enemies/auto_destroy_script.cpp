/*
 * Clears away an enemy that leaves the screen alive, counting and tracing it before the destroy.
 * An object with no AbstractEnemy still counts as a kill, while one whose CountsTowardWave is
 * false is only traced and destroyed.
 */
#include "game/enemies/auto_destroy_script.h"

#include "engine/core/runtime.h"
#include "game/enemies/abstract_enemy.h"
#include "game/services/event_trace.h"
#include "game/waves/spawner.h"

namespace dash::game {

void AutoDestroyScript::OnBecameInvisible() {
  auto* enemy = GetComponent<AbstractEnemy>();
  if (enemy && enemy->isDie) return;
  if (Spawner::instance && (!enemy || enemy->CountsTowardWave())) Spawner::instance->KillEnemy();
  if (enemy) {
    enemy->TraceDeath("offscreen");
  } else {
    EventTrace::Emit(
        "enemy_died",
        {{"how", "offscreen"}, {"kind", gameObject().name()}, {"x", transform().position().x}});
  }
  runtime().Destroy(gameObject());
}

}  // namespace dash::game
