/*
 * Holds the flag that lets one technique run at a time: BeginCast sets it, CanStart refuses while
 * it is set, and CancelSkill clears it when a cast is interrupted. It also switches the game's
 * time scale.
 */
#include "game/skills/controller_use_skill.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/skills/skill1.h"
#include "game/skills/skill2.h"
#include "game/skills/skill_two_side.h"

namespace dash::game {

const MessageTable& ControllerUseSkill::Messages() {
  static const MessageTable table = MessageTable::Of<ControllerUseSkill>(
      &Behaviour::Messages(), {{"SetUsingOneSkill", &ControllerUseSkill::SetUsingOneSkill},
                               {"SetNotUsingOneSKill", &ControllerUseSkill::SetNotUsingOneSKill},
                               {"CancelSkill", &ControllerUseSkill::CancelSkill},
                               {"Slowmotion", &ControllerUseSkill::Slowmotion},
                               {"NormalTimeScale", &ControllerUseSkill::NormalTimeScale}});
  return table;
}

void ControllerUseSkill::Awake() {
  Instance = this;
  animator = GetComponent<Animator>();
}

void ControllerUseSkill::SetUsingOneSkill() { isUsingOneSkill = true; }

void ControllerUseSkill::SetNotUsingOneSKill() { isUsingOneSkill = false; }

// With the flag clear nothing is cancelled. Otherwise all three casting components are told, since
// the flag does not record which one is casting.
void ControllerUseSkill::CancelSkill() {
  if (!isUsingOneSkill) return;
  isUsingOneSkill = false;
  if (Skill1::Instance) Skill1::Instance->FinishSkillAttackWhenMissBoss1();
  if (Skill2::Instance) Skill2::Instance->FinishSkillAttackWhenMissBoss();
  if (SkillTwoSide::Instance) {
    SkillTwoSide::Instance->StopAllRoutines();
    SkillTwoSide::Instance->FinishSkillAttack2SideWhenMissBoss();
  }
}

// AbstractSkill::CancelCast schedules a return to normal speed only for a scale strictly between 0
// and 1, so kSlowMotionScale must stay in that range.
void ControllerUseSkill::Slowmotion() { Time::SetTimeScale(kSlowMotionScale); }

void ControllerUseSkill::NormalTimeScale() { Time::SetTimeScale(1); }

}  // namespace dash::game
