/*
 * Resolves an assembled enemy's blow and the timed returns that follow it. The detector starts the
 * attack state, and the clip calls AttackEffect, which casts the detector's ray again and either
 * hurts the fighter or schedules walking. The returns are named routines, so EnemyHealth can
 * cancel them at death through CancelAutoReturn.
 */
#include "game/enemies/enemy_attack.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider2d.h"
#include "game/enemies/enemy_detector_collision.h"
#include "game/enemies/enemy_health.h"
#include "game/enemies/enemy_move.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& EnemyAttack::Messages() {
  static const MessageTable table = MessageTable::Of<EnemyAttack>(
      &AbstractAction::Messages(), {{"AttackEffect", &EnemyAttack::AttackEffect},
                                    {"AutoReturn", &EnemyAttack::AutoReturn},
                                    {"AutoReturnMove", &EnemyAttack::AutoReturnMove},
                                    {"CancelAutoReturn", &EnemyAttack::CancelAutoReturn},
                                    {"Stun", &EnemyAttack::Stun}});
  return table;
}

void EnemyAttack::Start() {
  // The base step fetches the animator that Stun and BackToIdle use.
  AbstractAction::Start();
  enemyMoveControl = GetComponent<EnemyMove>();
  directionControl = GetComponent<DirectionControl>();
  detectorCollision = GetComponent<EnemyDetectorCollision>();
  healthScript = GetComponent<EnemyHealth>();
}

void EnemyAttack::AttackEffect() {
  isHit = false;
  // A fresh look at the blow's frame, since the fighter may have moved away after the detector
  // started the attack.
  if (detectorCollision) hits = detectorCollision->DetectedCollision();
  for (const RaycastHit2D& hit : hits) {
    if (!hit.collider || !hit.collider->CompareTag("Player")) continue;
    auto* fighter = hit.collider->gameObject().GetComponent<Health>();
    // A dead fighter or a dead attacker turns the blow into a miss.
    if (!fighter || fighter->isDie || !IsAlive()) continue;
    if (SoundManager::Instance) SoundManager::Instance->MakeRandomHitSound();
    fighter->Dying(directionControl ? directionControl->currentDirection : "right");
    isHit = true;
    // Returning here skips the miss delay; after a hit, walking resumes when the detector's next
    // look finds nothing.
    return;
  }
  AutoReturnMove(miss_delayTime);
}

void EnemyAttack::AutoReturn(float time) { StartRoutine("BackToIdle", BackToIdle(time)); }

void EnemyAttack::AutoReturnMove(float time) { StartRoutine("BackToMove", BackToMove(time)); }

void EnemyAttack::CancelAutoReturn() {
  StopRoutine("BackToIdle");
  StopRoutine("BackToMove");
}

void EnemyAttack::Stun() {
  if (animator) animator->Play("Stun");
}

// Before Start has fetched healthScript, the answer comes from IsDie().
bool EnemyAttack::IsAlive() const { return healthScript ? !healthScript->isDie : !IsDie(); }

Routine EnemyAttack::BackToIdle(float time) {
  co_await WaitForSeconds(time);
  if (IsAlive() && animator) animator->Play("Running");
}

Routine EnemyAttack::BackToMove(float time) {
  co_await WaitForSeconds(time);
  // Life is tested after the wait because the enemy may die during it. Enabling the walk runs
  // EnemyMove::OnEnable, which also switches the detector on.
  if (IsAlive() && enemyMoveControl) enemyMoveControl->set_enabled(true);
}

}  // namespace dash::game
