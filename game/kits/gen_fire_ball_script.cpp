/*
 * Runs the fire-ball cast from clip messages, with isUseSkill as the gate between them.
 * StartSkillFire opens the gate, ThrowFireBall and the tap steering work only while it is open,
 * and ReturnToIdle starts the timed end that closes it and finishes the scene's first technique.
 * The boss's arrival closes it at once instead.
 */
#include "game/kits/gen_fire_ball_script.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/throw_script.h"
#include "game/kits/released_object.h"
#include "game/services/event_trace.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& GenFireBallScript::Messages() {
  static const MessageTable table = MessageTable::Of<GenFireBallScript>(
      &Skill1::Messages(), {{"StartSkillFire", &GenFireBallScript::StartSkillFire},
                            {"MakeKatunSound", &GenFireBallScript::MakeKatunSound},
                            {"ThrowFireBall", &GenFireBallScript::ThrowFireBall},
                            {"ReturnToIdle", &GenFireBallScript::ReturnToIdle}});
  return table;
}

void GenFireBallScript::Start() {
  Skill1::Start();
  attackControl = GetComponent<AttackScript>();
  throwScript = GetComponent<ThrowScript>();
  directionControl = GetComponent<DirectionControl>();
}

// Asks the scene's first technique rather than this object, since the two may differ when a kit
// holds this one beside its own.
bool GenFireBallScript::CastRunning() const {
  return Skill1::Instance && Skill1::Instance->IsCasting();
}

void GenFireBallScript::Update() {
  // The flag is tested first, so taps are not read for turning outside the technique.
  if (isUseSkill && directionControl && TurnToTap(runtime().input(), *directionControl)) {
    EventTrace::Emit("fire_thrower_turned", {{"side", directionControl->currentDirection}});
  }
}

void GenFireBallScript::StartSkillFire() {
  if (!CastRunning()) return;
  isUseSkill = true;
  MakeKatunSound();
}

void GenFireBallScript::MakeKatunSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeKatunSound();
}

void GenFireBallScript::ThrowFireBall() {
  if (!isUseSkill) return;
  if (SoundManager::Instance) SoundManager::Instance->MakeMissSound();
  // The throw sound has already played by now; without an item or a throw point no ball is
  // released.
  if (!item || !throwPoint) return;
  ReleaseCopy(runtime(), item, *throwPoint, transform().rotation(), FacingSide(directionControl));
}

void GenFireBallScript::ReturnToIdle() {
  if (!isUseSkill) return;
  // A repeated message restarts the wait instead of adding a second one. With skillTime at 1.5,
  // calls at 0 s and 1 s end the technique at 2.5 s, and only once.
  StopRoutine("BackToIdle");
  StartRoutine("BackToIdle", BackToIdle());
}

Routine GenFireBallScript::BackToIdle() {
  co_await WaitForSeconds(skillTime);
  isUseSkill = false;
  if (Skill1::Instance) Skill1::Instance->FinishSkillAttack1();
}

void GenFireBallScript::FinishSkillAttackWhenMissBoss1() {
  isUseSkill = false;
  // Cancels a pending BackToIdle, which would otherwise wake later and finish whatever first
  // technique is then in the scene.
  StopAllRoutines();
  if (AttackScript::Instance) AttackScript::Instance->canAttack = true;
  if (ThrowScript::Instance) ThrowScript::Instance->canThrow = true;
  ActiveSkillButton1();
  if (animator) animator->Play("Idle");
  // Cast on its own, its own cast ends here too.
  Skill1::FinishSkillAttackWhenMissBoss1();
}

}  // namespace dash::game
