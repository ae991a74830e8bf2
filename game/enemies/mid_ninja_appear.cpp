/*
 * Brings a ninja into play after its entrance: Awake finds the walk and the detector, Appear
 * switches them on unless it has died, and SetDieWhenRunning removes one that has.
 */
#include "game/enemies/mid_ninja_appear.h"

#include "engine/core/runtime.h"
#include "game/enemies/enemy_detector_collision.h"
#include "game/enemies/enemy_move.h"
#include "game/services/platform.h"

namespace dash::game {

namespace {
constexpr float kFastShare = 0.3f;
constexpr float kFastFactor = 1.5f;
}  // namespace

const MessageTable& MidNinjaAppear::Messages() {
  static const MessageTable table = MessageTable::Of<MidNinjaAppear>(
      &AbstractAction::Messages(), {{"Appear", &MidNinjaAppear::Appear},
                                    {"SetDieWhenRunning", &MidNinjaAppear::SetDieWhenRunning}});
  return table;
}

void MidNinjaAppear::Awake() {
  moveScript = GetComponent<EnemyMove>();
  detectorCollision = GetComponent<EnemyDetectorCollision>();
}

void MidNinjaAppear::Appear() {
  if (IsDie()) return;
  if (moveScript) moveScript->set_enabled(true);
  if (detectorCollision) detectorCollision->set_enabled(true);
  // The draw comes before the pointer test, so it is used up even without a walk. A draw of 0.2
  // turns a speed of 2 into 3; a draw of 0.3 leaves it at 2.
  if (GameRandom().Value() < kFastShare && moveScript) moveScript->moveSpeed *= kFastFactor;
}

void MidNinjaAppear::SetDieWhenRunning() {
  if (IsDie()) runtime().Destroy(gameObject());
}

}  // namespace dash::game
