/*
 * Flies a bird forward until its sight ray meets the fighter or a blow, stun or technique ends it.
 * Surviving a blow starts PullBack, which holds isStun, and so stops Update, until the slide and
 * stun time are over. Both ways of blowing up set isDie and play "Explosion", and a wave bird is
 * counted only when BombBirdDie is called.
 */
#include "game/enemies/bombird_enemy.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/view/renderer.h"
#include "game/fighter/box_point_left.h"
#include "game/fighter/box_point_right.h"
#include "game/fighter/fighter_sight.h"
#include "game/fighter/health.h"
#include "game/flow/game_manager_test.h"
#include "game/sound/sound_manager.h"
#include "game/waves/spawner.h"

namespace dash::game {

const MessageTable& BombirdEnemy::Messages() {
  static const MessageTable table = MessageTable::Of<BombirdEnemy>(
      &AbstractEnemy::Messages(), {{"BombBirdDie", &BombirdEnemy::BombBirdDie}});
  return table;
}

void BombirdEnemy::Update() {
  if (isDie || isStun) return;
  if (ExplodeOnPlayer()) return;
  if (isRunning) transform().Translate({-moveSpeed * Time::deltaTime(), 0, 0});
}

bool BombirdEnemy::ExplodeOnPlayer() {
  Vec2 origin = rayOrigion ? rayOrigion->position().xy() : transform().position().xy();
  FighterSight::Look(origin, GetRayDirection(), attackLength, hits);
  for (const RaycastHit2D& hit : hits) {
    // Both paths through the loop return, so only the first hit is ever used. The flag keeps the
    // fighter from being hurt twice by one bird.
    if (hasHitPlayer_) return false;
    hasHitPlayer_ = true;
    isRunning = false;
    isDie = true;
    Tint(Color::White());
    if (animator) animator->Play("Explosion");
    gameObject().set_tag("Dissapear");
    if (SoundManager::Instance) SoundManager::Instance->MakeRandomHitSound();
    if (auto* fighter = hit.collider->gameObject().GetComponent<Health>()) {
      fighter->Dying(GetAttackDirection());
    }
    TraceDeath("exploded");
    return true;
  }
  return false;
}

void BombirdEnemy::Dying() {
  if (isDie) return;
  health -= 1;
  if (health > 0) {
    // With health 3, the first blow takes colors[0], the second colors[1], and the third explodes.
    // A blow past the end of the list keeps the previous tint.
    if (indexColor_ >= 0 && static_cast<size_t>(indexColor_) < colors.size()) {
      Tint(colors[static_cast<size_t>(indexColor_)]);
    }
    indexColor_ += 1;
    isStun = true;
    // A new blow replaces a push-back still running, so two slides never add up. The interrupted
    // one also never reaches its speed gain.
    StopAllRoutines();
    if (animator) animator->Play("Damaged");
    StartRoutine("PullBack", PullBack());
    return;
  }
  StopAllRoutines();
  Explode("strike");
}

void BombirdEnemy::Stun() { DyingBySkill(); }

void BombirdEnemy::DyingByFennickSkill() { Explode("fennick"); }

void BombirdEnemy::DyingBySkill(float /*xForce*/, float /*yForce*/) { Explode("skill"); }

void BombirdEnemy::DyingBySkill() { Explode("skill"); }

void BombirdEnemy::IncreaseSpeed(float /*scale*/) {}

void BombirdEnemy::Explode(const char* how) {
  if (isDie) return;
  isDie = true;
  Tint(Color::White());
  if (animator) animator->Play("Explosion");
  gameObject().set_tag("Dissapear");
  // Only a thrown bird scores here.
  if (isVenkoSkill && GameManagerTest::instance) GameManagerTest::instance->IncreaseScore();
  TraceDeath(how);
}

void BombirdEnemy::BombBirdDie() {
  if (!CountsTowardWave() || countedForWave_) return;
  countedForWave_ = true;
  if (Spawner::instance) Spawner::instance->KillEnemy();
}

void BombirdEnemy::Tint(Color color) {
  if (auto* sprite = gameObject().GetComponentInChildren<Renderer>(true)) sprite->color = color;
}

Routine BombirdEnemy::PullBack() {
  const bool facingRight = IsFacingRight();
  const float startX = transform().position().x;
  // Backward depends on the facing: from x 5 with a pull-back of 2, a right-facing bird slides to
  // 3 and a left-facing one to 7.
  const float targetX = facingRight ? startX - deltaXPullBack : startX + deltaXPullBack;
  // A technique kill does not stop this routine: a left-facing bird stops sliding once dead.
  auto shortOfTarget = [&] {
    float x = transform().position().x;
    return facingRight ? x > targetX : (x < targetX && !isDie);
  };
  while (shortOfTarget()) {
    // Flight uses negative local x, so positive local x is backward for either facing.
    transform().Translate({speedPullBack * Time::deltaTime(), 0, 0});
    co_await NextFrame{};
  }
  co_await WaitForSeconds(0.2f);
  if (!isDie) {
    if (animator) animator->Play("Idle");
    isRunning = false;
  }
  // Dying has already advanced indexColor_, so the blow being served is one less: after the first
  // blow it is 1, which picks stunCooldowns[0]. A missing entry means no extra wait.
  const int blow = indexColor_ - 1;
  const bool hasStunTime = blow >= 0 && static_cast<size_t>(blow) < stunCooldowns.size();
  co_await WaitForSeconds(hasStunTime ? stunCooldowns[static_cast<size_t>(blow)] : 0.0f);
  // The gains build up over completed push-backs: a speed of 2 becomes 2.4, then 2.88, and each
  // later slide is one unit longer.
  moveSpeed *= 1.2f;
  deltaXPullBack += 1;
  isStun = false;
  isRunning = true;
  if (!isDie && animator) animator->Play("Fly");
}

void BombirdEnemy::OnTriggerEnter2D(Collider2D& other) {
  if (isDie) return;
  // A bird reaching the edge it flies toward re-enters from the opposite one, taking that point's
  // whole position, height included. The facing test keeps it from being sent straight back by the
  // box it lands on.
  if (IsFacingRight() && other.CompareTag("BoxPointRight") && BoxPointLeft::instance) {
    transform().SetPosition(BoxPointLeft::instance->transform().position());
  } else if (!IsFacingRight() && other.CompareTag("BoxPointLeft") && BoxPointRight::instance) {
    transform().SetPosition(BoxPointRight::instance->transform().position());
  }
}

}  // namespace dash::game
