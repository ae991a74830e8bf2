/*
 * Walks each frame until a Player-tagged hit within stopRange sets isStopMove, which makes Update
 * return early until the Restart routine clears it.
 */
#include "game/bosses/ondrel_move.h"

#include "engine/physics/collider2d.h"
#include "game/enemies/enemy_detector_collision.h"
#include "game/services/platform.h"

namespace dash::game {

namespace {
constexpr float kNearestStop = 2.3f;
constexpr float kFarthestStop = 2.8f;
constexpr float kHesitantShare = 0.3f;
}  // namespace

const MessageTable& OndrelMove::Messages() {
  static const MessageTable table = MessageTable::Of<OndrelMove>(
      &EnemyMove::Messages(), {{"ShowControlPanel", &OndrelMove::ShowControlPanel}});
  return table;
}

void OndrelMove::Awake() {
  EnemyMove::Awake();
  stopRange = GameRandom().Range(kNearestStop, kFarthestStop);
  // A draw of 0.25 gives a walker that never pauses, one of 0.7 a walker that can.
  isStopable = GameRandom().Value() > kHesitantShare;
}

void OndrelMove::Update() {
  if (isGetHit || isStopMove) return;
  Walk();
  // Nothing here clears hasStop, so once the pause is spent the detector is no longer queried and
  // the walk goes on without another stop.
  if (hasStop || !isStopable || !enemyDetectorCollision) return;
  for (const RaycastHit2D& hit : enemyDetectorCollision->DetectedCollision(stopRange)) {
    if (!hit.collider || !hit.collider->CompareTag("Player")) continue;
    isStopMove = true;
    hasStop = true;
    StartRoutine("Restart", Restart());
    return;
  }
}

Routine OndrelMove::Restart() {
  co_await WaitForSeconds(timeStop);
  isStopMove = false;
}

void OndrelMove::ShowControlPanel() {}

}  // namespace dash::game
