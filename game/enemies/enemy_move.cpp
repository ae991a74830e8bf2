/*
 * Walks an assembled enemy forward and carries out its push-back. The detector and the entrance
 * switch the component on and off, and OnEnable answers by restarting the walk state and the
 * detector. PullBack is started by EnemyHealth and runs as that component's routine; while it
 * lasts, isGetHit holds the walk and the detector is off, and its last steps hand control back.
 */
#include "game/enemies/enemy_move.h"

#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/enemies/enemy_detector_collision.h"
#include "game/fighter/direction_control.h"

namespace dash::game {

namespace {
constexpr float kPullBackDistance = 2;
constexpr float kPullBackSpeed = 10;
constexpr float kStandAfterPullBack = 0.2f;
constexpr float kRecoverAfterStand = 1;
}  // namespace

const MessageTable& EnemyMove::Messages() {
  static const MessageTable table = MessageTable::Of<EnemyMove>(
      &AbstractAction::Messages(),
      {{"IncreaseSpeed", &EnemyMove::IncreaseSpeed}, {"SetSpeed", &EnemyMove::SetSpeed}});
  return table;
}

void EnemyMove::Awake() {
  directionControl = GetComponent<DirectionControl>();
  enemyDetectorCollision = GetComponent<EnemyDetectorCollision>();
}

void EnemyMove::Start() {
  AbstractAction::Start();
  ChangeToAction();
}

void EnemyMove::OnEnable() {
  // Before the first frame the animator is not known yet; Start plays the walk then.
  if (!animator || IsDie()) return;
  ChangeToAction();
  if (enemyDetectorCollision) {
    enemyDetectorCollision->set_enabled(true);
    // Clears the sighting left from before the walk; the detector's next look decides anew.
    enemyDetectorCollision->isNearPlayer = false;
  }
}

void EnemyMove::Update() {
  // The push-back moves the body by position, so a walk step in the same frame would work against
  // it.
  if (!isGetHit) Walk();
}

void EnemyMove::Walk() { transform().Translate({-moveSpeed * Time::deltaTime(), 0, 0}); }

void EnemyMove::SetSpeed(float speed) { moveSpeed = speed; }

// Scales the base speed, so repeated calls do not compound: base 3 with 1.5 gives 4.5 however
// often it is called. It also replaces a speed given through SetSpeed.
void EnemyMove::IncreaseSpeed(float time) { moveSpeed = origionMoveSpeed * time; }

Routine EnemyMove::PullBack() {
  // A walk still waiting for its entrance has not fetched its animator yet.
  if (!animator) animator = GetComponent<Animator>();
  if (animator) animator->Play("Damaged");
  if (enemyDetectorCollision) enemyDetectorCollision->set_enabled(false);
  isGetHit = true;
  // Copied once, so a turn during the push-back cannot move the target to the other side.
  const std::string side = directionControl ? directionControl->currentDirection : "right";
  const Vec3 start = transform().position();
  // From x 5, "left" aims for 3 and any other side for 7.
  const float targetX = side == "left" ? start.x - kPullBackDistance : start.x + kPullBackDistance;
  auto shortOfTarget = [&] {
    const float x = transform().position().x;
    return side == "left" ? x > targetX : x < targetX && !IsDie();
  };
  while (shortOfTarget()) {
    const Vec3 at = transform().position();
    const float step = kPullBackSpeed * Time::deltaTime();
    const float dx = targetX - at.x, dy = start.y - at.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Landing exactly on the target ends the loop without overshoot and avoids dividing by zero.
    // With frames of 0.06 s a step is 0.6: three steps cover 1.8 of the 2 units, and the fourth
    // snaps over the last 0.2.
    if (distance <= step || distance == 0) {
      transform().SetPosition({targetX, start.y, at.z});
    } else {
      // Steps along the straight line to the target, which also brings a body that drifted
      // vertically back to its starting height.
      transform().SetPosition({at.x + dx / distance * step, at.y + dy / distance * step, at.z});
    }
    co_await NextFrame{};
  }
  co_await WaitForSeconds(kStandAfterPullBack);
  if (!IsDie() && animator) animator->Play("Idle");
  co_await WaitForSeconds(kRecoverAfterStand);
  // A dead enemy leaves with isGetHit still set, so the body does not walk.
  if (IsDie()) co_return;
  isGetHit = false;
  if (enemyDetectorCollision) enemyDetectorCollision->set_enabled(true);
  ChangeToAction();
  // The detector may have switched walking off before the blow, so clearing isGetHit alone would
  // not restart it.
  set_enabled(true);
}

}  // namespace dash::game
