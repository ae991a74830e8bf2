/*
 * Holds an assembled enemy's walking and sight back until its entrance clip calls Appear, and
 * removes the enemy at SetDieWhenRunning if it died meanwhile.
 */
#include "game/enemies/enemy_appear.h"

#include "engine/core/runtime.h"
#include "game/enemies/enemy_detector_collision.h"
#include "game/enemies/enemy_move.h"

namespace dash::game {

const MessageTable& EnemyAppear::Messages() {
  static const MessageTable table = MessageTable::Of<EnemyAppear>(
      &AbstractAction::Messages(), {{"Appear", &EnemyAppear::Appear},
                                    {"SetDieWhenRunning", &EnemyAppear::SetDieWhenRunning}});
  return table;
}

void EnemyAppear::Awake() {
  moveScript = GetComponent<EnemyMove>();
  detectorCollision = GetComponent<EnemyDetectorCollision>();
}

void EnemyAppear::Appear() { SwitchOn(); }

bool EnemyAppear::SwitchOn() {
  if (IsDie()) return false;
  if (moveScript) moveScript->set_enabled(true);
  // Switched on here as well, because EnemyMove::OnEnable returns before reaching the detector
  // while its animator is still unset.
  if (detectorCollision) detectorCollision->set_enabled(true);
  return true;
}

void EnemyAppear::SetDieWhenRunning() {
  if (IsDie()) runtime().Destroy(gameObject());
}

}  // namespace dash::game
