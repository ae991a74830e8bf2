/*
 * Runs an enemy that walks up, halts once, waits, then rushes through the fighter. The phases
 * differ by hasStop and by attackLength, the reach LookForPlayer tests: first the random halt
 * distance, then originalAttackLength during the pause, then fastAttackLength for the dash.
 * FastAttack starts the "PrepareAttack" clip, whose event calls SetFastMoveSpeed to replace the
 * speed Update took away.
 */
#include "game/enemies/fast_attack_enemy.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/fighter/health.h"
#include "game/services/platform.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& FastAttackEnemy::Messages() {
  static const MessageTable table = MessageTable::Of<FastAttackEnemy>(
      &Enemy::Messages(), {{"SetFastMoveSpeed", &FastAttackEnemy::SetFastMoveSpeed}});
  return table;
}

void FastAttackEnemy::Start() {
  distanceWhenStop = GameRandom().Range(kMinStopDistance, kMaxStopDistance);
  attackLength = distanceWhenStop;
  originalSpeed = moveSpeed;
}

void FastAttackEnemy::Update() {
  if (isStun || isDie) return;
  isNearPlayer = false;
  if (LookForPlayer()) {
    if (!hasStop) {
      hasStop = true;
      moveSpeed = 0;
      attackLength = originalAttackLength;
      if (animator) animator->Play("Stop");
      StartRoutine("FastAttack", FastAttack(timeBeforeFastAttack));
    } else if (!hasHitEnemy_) {
      // Spent before the hits are searched, so staying in reach on later frames costs no second
      // blow; it is armed again when WrapAround returns true.
      hasHitEnemy_ = true;
      if (SoundManager::Instance) SoundManager::Instance->MakeRandomHitSound();
      for (const RaycastHit2D& hit : hits) {
        if (!hit.collider || !hit.collider->CompareTag("Player")) continue;
        if (auto* fighter = hit.collider->gameObject().GetComponent<Health>()) {
          fighter->Dying(GetAttackDirection());
        }
        break;
      }
    }
  }
  if (isRunning && !isDie) transform().Translate({-moveSpeed * Time::deltaTime(), 0, 0});
}

Routine FastAttackEnemy::FastAttack(float delay) {
  co_await WaitForSeconds(delay);
  // The enemy may have died during the wait.
  if (isDie) co_return;
  isRunning = true;
  if (animator) animator->Play("PrepareAttack");
  attackLength = fastAttackLength;
}

void FastAttackEnemy::SetFastMoveSpeed() { moveSpeed = fastAttackSpeed; }

void FastAttackEnemy::OnTriggerEnter2D(Collider2D& other) {
  if (WrapAround(other)) hasHitEnemy_ = false;
}

}  // namespace dash::game
