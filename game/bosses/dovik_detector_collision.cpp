/*
 * Looks for the fighter every frame and switches the enemy between walking and attacking. Update
 * casts a ray through the base class; a hit stops EnemyMove and runs the attack cooldown, and a
 * miss lets it walk again.
 */
#include "game/bosses/dovik_detector_collision.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/enemies/enemy_attack.h"
#include "game/enemies/enemy_move.h"

namespace dash::game {

namespace {
// The sight starts a little above the object's origin.
constexpr float kRayLift = 0.2f;
}  // namespace

const MessageTable& DovikDetectorCollision::Messages() {
  // Adds no messages of its own; the table only links to the parent's.
  static const MessageTable table =
      MessageTable::Of<DovikDetectorCollision>(&EnemyDetectorCollision::Messages(), {});
  return table;
}

void DovikDetectorCollision::Start() {
  FetchParts();
  animator = GetComponent<Animator>();
  rayLength = widthBound + attackLength;
  rayOrigion = transform().position().xy();
  if (attackScript) attackLength = attackScript->attackLength;
}

void DovikDetectorCollision::Update() {
  // Stops on a death through the enemy kind as the ordinary sight does.
  if (EnemyIsDead()) return;
  isNearPlayer = false;
  rayOrigion = transform().position().xy();
  hits = DetectedCollision(rayOrigion + Vec2{0, kRayLift}, rayDirection);
  if (PlayerOnRay()) {
    isNearPlayer = true;
    if (enemyMoveControl) enemyMoveControl->set_enabled(false);
    ChangeToIdle();
  }
  if (isNearPlayer) {
    // The timer runs only while the fighter is in sight and is not reset when sight is lost. With
    // 0.01 s left, a 0.016 s frame takes it to -0.006, so the attack starts and the timer returns
    // to 2. Left negative it would fail this test for good, so the reset belongs in the same step.
    if (attackCooldownTime >= 0) {
      attackCooldownTime -= Time::deltaTime();
      if (attackCooldownTime < 0) {
        attackCooldownTime = ATTACK_COOLDOWN;
        if (attackScript) attackScript->ChangeToAction();
      }
    }
  } else {
    isIdle = false;
    if (enemyMoveControl) enemyMoveControl->set_enabled(true);
  }
}

}  // namespace dash::game
