/*
 * Makes some walkers pause once on the way in. Awake sets attackLength to a random distance, so
 * the first sighting comes there; Update then zeroes the speed, sets the strike reach and lets
 * RestartMove return the speed after timeStop. Later sightings, or the first for an enemy that
 * does not pause, mean it is near enough to attack.
 */
#include "game/enemies/stopable_enemy.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/services/platform.h"

namespace dash::game {

void StopableEnemy::Awake() {
  Enemy::Awake();
  // Drawn before the spawner's speed factor arrives, so the walk after the stop is unscaled.
  distanceWhenStop = GameRandom().Range(kMinStopDistance, kMaxStopDistance);
  isStopable = GameRandom().Value() > kStopChanceThreshold;
  if (isStopable) attackLength = distanceWhenStop;
  originalSpeed = moveSpeed;
}

void StopableEnemy::Update() {
  isNearPlayer = false;
  if (LookForPlayer()) {
    if (hasStop || !isStopable) {
      isRunning = false;
      isNearPlayer = true;
    } else {
      hasStop = true;
      moveSpeed = 0;
      attackLength = originalAttackLength;
      StartRoutine("RestartMove", RestartMove(timeStop));
    }
  }
  if (isDie || isStun) return;

  if (isNearPlayer) {
    if (!isAttacking && animator) animator->Play("Idle");
  } else if (!isRunning && !isAttacking && attackCooldown < 0.5f) {
    if (animator) animator->Play("Running");
    isRunning = true;
  }
  if (isRunning && !isAttacking) transform().Translate({-moveSpeed * Time::deltaTime(), 0, 0});
  // Runs down while walking too, so an enemy can arrive ready to strike.
  attackCooldown -= Time::deltaTime();
  if (attackCooldown < 0 && isNearPlayer) Attack();
}

Routine StopableEnemy::RestartMove(float delay) {
  co_await WaitForSeconds(delay);
  moveSpeed = originalSpeed;
}

}  // namespace dash::game
