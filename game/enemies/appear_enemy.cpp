/*
 * Runs an enemy that stays in place until its entrance is over, then walks, waits and attacks by
 * sight. hasAppear is the gate: Appear either opens it at once or plays "SkillAttack", whose
 * events call Shoot and FinishSkillAttack, and the routine started there opens it after a pause.
 */
#include "game/enemies/appear_enemy.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/services/event_trace.h"
#include "game/services/platform.h"
#include "game/waves/spawner.h"

namespace dash::game {

const MessageTable& AppearEnemy::Messages() {
  static const MessageTable table = MessageTable::Of<AppearEnemy>(
      &Enemy::Messages(), {{"Appear", &AppearEnemy::Appear},
                           {"Shoot", &AppearEnemy::Shoot},
                           {"FinishSkillAttack", &AppearEnemy::FinishSkillAttack}});
  return table;
}

void AppearEnemy::Update() {
  // Runs before the entrance gate, so time spent appearing or shooting already shortens the wait
  // for the first attack.
  attackCooldown -= Time::deltaTime();
  if (!hasAppear) return;
  UpdateSight();
  if (isDie || isStun) return;
  if (isNearPlayer) {
    // With the fighter in reach the enemy stands idle between blows. Once the fighter is out of
    // reach, it walks again only when less than half a second of cooldown is left.
    if (!isAttacking && animator) animator->Play("Idle");
  } else if (!isRunning && !isAttacking && attackCooldown < 0.5f) {
    if (animator) animator->Play("Running");
    isRunning = true;
  }
  if (isRunning && !isAttacking) transform().Translate({-moveSpeed * Time::deltaTime(), 0, 0});
  if (attackCooldown < 0 && isNearPlayer) Attack();
}

void AppearEnemy::Appear() {
  if (isDie) return;
  // A higher percent_skill_attack makes shooting rarer: at 0.3, a roll of 0.5 shoots and a roll of
  // 0.2 goes straight to the walk.
  if (GameRandom().Value() > percent_skill_attack) {
    if (animator) animator->Play("SkillAttack");
  } else {
    hasAppear = true;
    if (animator) animator->Play("Idle");
  }
}

void AppearEnemy::Shoot() {
  Spawner* spawner = Spawner::instance.get();
  // Lowering the threshold makes the big bird likelier: a roll of 0.7 fails against 0.8 but passes
  // against 0.65.
  if (spawner && spawner->currentLevel >= kBigBirdLevel) percent_big_bird = kLateBigBirdPercent;
  const bool bigBird = GameRandom().Value() > percent_big_bird;
  const size_t index = bigBird ? 1 : 0;
  // Leaves before the kill count is touched, so a missing prefab cannot make the wave wait for a
  // bird that was not created.
  if (index >= skillObjects.size() || !skillObjects[index]) return;
  // The big bird is one more enemy the wave must count before it is cleared.
  if (bigBird && spawner) spawner->numberEnemyKilled -= 1;
  const Transform& at = spawmSkillPoint ? *spawmSkillPoint : transform();
  GameObject& shot = runtime().Instantiate(skillObjects[index], at.position(), at.rotation());
  // Shots are enemies too: the trace names where each one came from, as the spawner's do.
  EventTrace::Emit("enemy_created", {{"type", 0},
                                     {"kind", shot.name()},
                                     {"id", static_cast<int>(shot.id())},
                                     {"by", "shot"},
                                     {"x", shot.transform().position().x}});
}

void AppearEnemy::FinishSkillAttack() { StartRoutine("FinishSkillAttack", ReturnToWalk()); }

Routine AppearEnemy::ReturnToWalk() {
  co_await WaitForSeconds(0.5f);
  if (!isDie && animator) animator->Play("Idle");
  hasAppear = true;
}

}  // namespace dash::game
