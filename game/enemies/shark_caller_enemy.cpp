/*
 * Adds one shark call to the ordinary walker. Update starts the "SkillAttack" clip when the
 * fighter comes within callLength, then stays out of Enemy::Update while isCalling is set. The
 * clip's events ReleaseShark and FinishCall both require that flag, so Stun and Dying cancel the
 * call by clearing it.
 */
#include "game/enemies/shark_caller_enemy.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/enemies/shark.h"
#include "game/services/event_trace.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& SharkCallerEnemy::Messages() {
  static const MessageTable table = MessageTable::Of<SharkCallerEnemy>(
      &Enemy::Messages(), {{"ReleaseShark", &SharkCallerEnemy::ReleaseShark},
                           {"FinishCall", &SharkCallerEnemy::FinishCall}});
  return table;
}

void SharkCallerEnemy::Update() {
  if (isCalling) {
    attackCooldown -= Time::deltaTime();
    return;
  }
  if (!hasCalled && !isDie && !isStun && MayCall() && SeesFighterFromAfar()) {
    // Set as the call starts and left set when it is broken off, so a cancelled call is not tried
    // again.
    hasCalled = true;
    isCalling = true;
    isRunning = false;
    if (animator) animator->Play("SkillAttack");
    if (SoundManager::Instance) SoundManager::Instance->MakeHandSealSound();
    return;
  }
  Enemy::Update();
}

bool SharkCallerEnemy::MayCall() const { return !Shark::Barred(); }

bool SharkCallerEnemy::SeesFighterFromAfar() {
  const float reach = attackLength;
  // LookForPlayer takes its range from attackLength, so callLength is lent for this one look. Left
  // in place, it would stretch the walker's own sight to the calling distance.
  attackLength = callLength;
  const bool seen = LookForPlayer();
  attackLength = reach;
  return seen;
}

void SharkCallerEnemy::Stun() {
  isCalling = false;
  Enemy::Stun();
}

void SharkCallerEnemy::Dying() {
  isCalling = false;
  Enemy::Dying();
}

void SharkCallerEnemy::ReleaseShark() {
  // Barring is asked again because a boss may have arrived, or the run ended, since the seal
  // began.
  if (isDie || isStun || !isCalling || !sharkObject || !MayCall()) return;
  const Transform& at = sharkPoint ? *sharkPoint : transform();
  GameObject& shark = runtime().Instantiate(sharkObject, at.position(), transform().rotation());
  shark.SendMessage("StartMove");
  if (SoundManager::Instance) SoundManager::Instance->MakeWaterSound();
  EventTrace::Emit("shark_released", {{"id", static_cast<int>(shark.id())},
                                      {"by", static_cast<int>(gameObject().id())},
                                      {"toward", GetDirection()},
                                      {"x", shark.transform().position().x}});
}

void SharkCallerEnemy::FinishCall() {
  if (!isCalling) return;
  isCalling = false;
  if (!isDie && animator) animator->Play("Idle");
}

}  // namespace dash::game
