/*
 * Runs a technique through one flag, isUsingSkill, that clip messages switch and Update reads:
 * while it is on, each frame may turn the fighter and then kills along the facing ray. FinishSkill
 * starts a timed routine that plays the closing state, and FinishSumonCoc closes the cast.
 * PauseTime slows the global time scale; EndPause undoes that, reached from ResumeTime,
 * FinishSumonCoc or the countdown in Update. Each message handler acts only while IsCasting holds,
 * so a message arriving outside a cast changes nothing.
 */
#include "game/kits/hollum_skill.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/fighter/detector_collision.h"
#include "game/fighter/direction_control.h"
#include "game/kits/kill_line.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

namespace {
// Shared by StartRoutine and StopRoutine, which must agree on the name for a fall to cancel the
// pending end.
constexpr const char* kEndRoutine = "FinishSkill";
}  // namespace

const MessageTable& HollumSkill::Messages() {
  static const MessageTable table = MessageTable::Of<HollumSkill>(
      &Skill1::Messages(),
      {{"SetIsUsingSkill", &HollumSkill::SetIsUsingSkill},
       {"FinishSkill", &HollumSkill::FinishSkill},
       {"SetNormal", &HollumSkill::SetNormal},
       {"SetDetectorWhenSkillAttack", &HollumSkill::SetDetectorWhenSkillAttack},
       {"SetRayLength", &HollumSkill::SetRayLength},
       {"FinishSumonCoc", &HollumSkill::FinishSumonCoc},
       {"PauseTime", &HollumSkill::PauseTime},
       {"ResumeTime", &HollumSkill::ResumeTime},
       {"MakeFireSound", &HollumSkill::MakeFireSound},
       {"MakeSkill1HandSeal", &HollumSkill::MakeSkill1HandSeal},
       {"MakeSealSound", &HollumSkill::MakeSealSound}});
  return table;
}

void HollumSkill::Start() {
  Skill1::Start();
  // May be null; the barrage then still kills but cannot be steered.
  directionControl = GetComponent<DirectionControl>();
}

void HollumSkill::Update() {
  // Runs ahead of the returns below, so the slowdown still expires when the barrage is off or the
  // cast was cut. At time scale 0 the scaled delta is zero and the countdown waits.
  if (pausedTime_) {
    pauseLeft_ -= Time::deltaTime();
    if (pauseLeft_ <= 0) EndPause();
  }
  if (IsCasting() && FighterFallen()) {
    // The clip that would end the barrage gave way to the fall.
    isUsingSkill = false;
    // Without this the waiting routine would play Skill1End over the fall.
    StopRoutine(kEndRoutine);
    return;
  }
  if (!isUsingSkill) return;
  // Turning comes before the kill so that a tap can steer this same frame's ray.
  if (directionControl) TurnToTap(runtime().input(), *directionControl);
  // The reach is the shared rayLength, not skillLength, so it depends on
  // SetDetectorWhenSkillAttack having run and on nobody changing the value since.
  KillAlongFacing(FighterRayOrigin(*this), DetectorCollision::rayLength, hits,
                  {.killer = &gameObject(), .how = "HollumSkill"});
}

void HollumSkill::SetIsUsingSkill() {
  if (IsCasting()) isUsingSkill = true;
}

// Despite the name this keeps the barrage on and only schedules its end, 1.6 seconds later by
// default. The flag stays set until SetNormal, a fall or the boss's arrival clears it.
void HollumSkill::FinishSkill() {
  if (!IsCasting()) return;
  isUsingSkill = true;
  StartRoutine(kEndRoutine, EndAfterSkillTime());
}

Routine HollumSkill::EndAfterSkillTime() {
  co_await WaitForSeconds(skillTime);
  if (animator) animator->Play("Skill1End");
}

void HollumSkill::SetNormal() {
  if (IsCasting()) isUsingSkill = false;
}

void HollumSkill::SetDetectorWhenSkillAttack() {
  if (IsCasting()) DetectorCollision::rayLength = skillLength;
}

void HollumSkill::SetRayLength() { SetDetectorWhenSkillAttack(); }

// Strike and throw come back and the lock goes with the auto-return; the buttons are the clip's
// (ActiveSkillButton1).
void HollumSkill::FinishSumonCoc() {
  if (!IsCasting()) return;
  // ResumeTime does nothing outside a cast, so normal speed is restored here instead of being left
  // to the countdown.
  EndPause();
  FinishCast();
}

void HollumSkill::PauseTime() {
  if (!IsCasting()) return;
  Time::SetTimeScale(kPausedTimeScale);
  pausedTime_ = true;
  // A second PauseTime during the slowdown starts the countdown afresh.
  pauseLeft_ = kPauseLength;
}

void HollumSkill::ResumeTime() {
  if (IsCasting()) EndPause();
}

// Repeated calls are harmless: without pausedTime_ it returns and leaves a time scale set
// elsewhere alone. It restores 1, not the scale that was in force before PauseTime.
void HollumSkill::EndPause() {
  if (!pausedTime_) return;
  pausedTime_ = false;
  // A pause of the run (time scale 0) is the run manager's to lift.
  if (Time::timeScale() > 0) Time::SetTimeScale(1);
}

void HollumSkill::FinishSkillAttackWhenMissBoss1() {
  if (!IsCasting()) return;
  // The freeze of the summon, if on, runs out by itself.
  isUsingSkill = false;
  Skill1::FinishSkillAttackWhenMissBoss1();
}

void HollumSkill::MakeFireSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeFireSound();
}

void HollumSkill::MakeSkill1HandSeal() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeHandSealSound();
}

void HollumSkill::MakeSealSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeSealSound();
}

}  // namespace dash::game
