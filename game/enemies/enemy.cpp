/*
 * Drives a walking enemy with a handful of flags. Each Update counts down the attack cooldown,
 * casts the sight ray and, unless the enemy is dead or stunned, walks, stands or starts an attack.
 * The attack clip then calls back into CastAttack for the blow and FinishAttack to let the walk
 * resume. Blows enter through the Dying methods, which test isDie first and then either start the
 * push-back routine or end in DeathSequence.
 */
#include "game/enemies/enemy.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/fighter/box_point_left.h"
#include "game/fighter/box_point_right.h"
#include "game/fighter/fighter_sight.h"
#include "game/fighter/health.h"
#include "game/flow/game_manager_test.h"
#include "game/items/drop_item.h"
#include "game/sound/sound_manager.h"
#include "game/waves/spawner.h"

namespace dash::game {

const MessageTable& Enemy::Messages() {
  // The strings are the names the "Attack" clip calls, so they must stay in step with its events.
  // The base table is passed in to keep inherited messages reachable.
  static const MessageTable table = MessageTable::Of<Enemy>(
      &AbstractEnemy::Messages(),
      {{"CastAttack", &Enemy::CastAttack}, {"FinishAttack", &Enemy::FinishAttack}});
  return table;
}

void Enemy::Update() {
  // Counts down before the dead and stunned test, so a stun does not lengthen the wait for the
  // next attack.
  attackCooldown -= Time::deltaTime();
  UpdateSight();
  if (isDie || isStun) return;
  WalkOrAttack();
}

bool Enemy::LookForPlayer() {
  Vec2 origin = rayOrigion ? rayOrigion->position().xy() : transform().position().xy();
  return FighterSight::Look(origin, GetRayDirection(), attackLength, hits);
}

void Enemy::UpdateSight() {
  isNearPlayer = false;
  if (LookForPlayer()) {
    // With isRunning cleared, WalkOrAttack plays "Running" afresh once the fighter leaves the ray.
    isRunning = false;
    isNearPlayer = true;
  }
}

void Enemy::WalkOrAttack() {
  if (isNearPlayer) {
    if (!isAttacking && animator) animator->Play("Idle");
  } else if (!isRunning && !isAttacking) {
    if (animator) animator->Play("Running");
    isRunning = true;
  }
  if (isRunning && !isAttacking) transform().Translate({-moveSpeed * Time::deltaTime(), 0, 0});
  // Needs a cooldown strictly below zero. It starts at 0 and Update subtracts first, so a new
  // enemy can attack on its first sighting.
  if (attackCooldown < 0 && isNearPlayer) Attack();
}

void Enemy::Attack() {
  if (!isDie && animator) animator->Play("Attack");
  isAttacking = true;
}

void Enemy::CastAttack() {
  // The wait restarts at the blow itself, not when the clip begins.
  attackCooldown = ATTACK_COOLDOWN;
  Vec2 origin = rayOrigion ? rayOrigion->position().xy() : transform().position().xy();
  // Looks again because the fighter may have left the ray since the clip started; an empty result
  // makes the blow a miss.
  FighterSight::Look(origin, GetRayDirection(), attackLength, hits);
  for (const RaycastHit2D& hit : hits) {
    if (SoundManager::Instance) SoundManager::Instance->MakeRandomHitSound();
    if (auto* fighter = hit.collider->gameObject().GetComponent<Health>()) {
      fighter->Dying(GetAttackDirection());
    }
    // Stops after the first hit, so one blow costs the fighter one Dying call.
    return;
  }
}

void Enemy::FinishAttack() { isAttacking = false; }

void Enemy::Stun() {
  if (isDie) return;
  AbstractEnemy::Stun();
}

void Enemy::Dying() {
  if (isDie) return;
  health -= 1;
  // With health 3, two blows leave 2 and 1 and push the enemy back; the third reaches 0 and kills.
  if (health > 0) {
    Defend();
    return;
  }
  DeathSequence(220, 300, "strike");
}

void Enemy::DyingBySkill() {
  if (isDie) return;
  DeathSequence(220, 300, "skill");
}

void Enemy::DyingBySkill(float xForce, float yForce) {
  if (isDie) return;
  DeathSequence(xForce, yForce, "skill");
}

void Enemy::DyingByFennickSkill() {
  if (isDie) return;
  DeathSequence(0, 800, "fennick");
}

// Scales the current speed, so calls compound: 2 twice gives four times the speed.
void Enemy::IncreaseSpeed(float scale) { moveSpeed *= scale; }

void Enemy::Defend() {
  isStun = true;
  // Drops a push-back still under way, whose end would clear isStun too early; the new one
  // measures from the present position.
  StopAllRoutines();
  if (animator) animator->Play("Defend");
  StartRoutine("PullBack", PullBack());
}

Routine Enemy::PullBack() {
  const bool facingRight = IsFacingRight();
  const float startX = transform().position().x;
  // Backwards is against the facing: from x 5 with a distance of 2, a right-facing enemy aims for
  // 3, a left-facing one for 7.
  const float targetX = facingRight ? startX - deltaXPullBack : startX + deltaXPullBack;
  auto shortOfTarget = [&] {
    float x = transform().position().x;
    return facingRight ? x > targetX : x < targetX;
  };
  while (shortOfTarget()) {
    transform().Translate({speedPullBack * Time::deltaTime(), 0, 0});
    co_await NextFrame{};
  }
  co_await WaitForSeconds(0.2f);
  if (!isDie) {
    if (animator) animator->Play("Idle");
    isRunning = false;
  }
  co_await WaitForSeconds(stunCooldown);
  isStun = false;
}

// Callers must test isDie first: a second run would drop, score and count the kill again. Routines
// stop before anything else so that a push-back cannot play "Idle" over the death.
void Enemy::DeathSequence(float xForce, float yForce, const char* how, bool reportToSpawner) {
  StopAllRoutines();
  isDie = true;
  gameObject().set_tag("Dissapear");
  if (dropItemScript) dropItemScript->GenItem();
  if (animator) animator->Play("Dying");
  if (rig2D) rig2D->AddForce({IsFacingRight() ? -xForce : xForce, yForce});
  if (reportToSpawner && Spawner::instance) Spawner::instance->KillEnemy();
  if (GameManagerTest::instance) GameManagerTest::instance->IncreaseScore();
  TraceDeath(how);
}

void Enemy::OnTriggerEnter2D(Collider2D& other) { WrapAround(other); }

bool Enemy::WrapAround(Collider2D& other) {
  if (isDie) return false;
  // The facing test keeps the enemy from bouncing: placed at the left point while facing right, it
  // matches neither branch there.
  if (IsFacingRight() && other.CompareTag("BoxPointRight") && BoxPointLeft::instance) {
    transform().SetPosition(BoxPointLeft::instance->transform().position());
    return true;
  }
  if (!IsFacingRight() && other.CompareTag("BoxPointLeft") && BoxPointRight::instance) {
    transform().SetPosition(BoxPointRight::instance->transform().position());
    return true;
  }
  return false;
}

}  // namespace dash::game
