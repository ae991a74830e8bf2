/*
 * Connects the second technique's casts with its pair of buttons, sharing the cast steps of
 * AbstractSkill. Either direction hands both buttons to StartToward, and both ways of ending the
 * cast set both buttons cooling again.
 */
#include "game/skills/skill2.h"

#include "game/skills/button_skill_2_left.h"
#include "game/skills/button_skill_2_right.h"

namespace dash::game {

const MessageTable& Skill2::Messages() {
  static const MessageTable table = MessageTable::Of<Skill2>(
      &AbstractSkill::Messages(),
      {{"FinishSkillAttack2", &Skill2::FinishSkillAttack2},
       {"FinishSkillAttackWhenMissBoss", &Skill2::FinishSkillAttackWhenMissBoss},
       {"ActiveSkillButton2", &Skill2::ActiveSkillButton2}});
  return table;
}

void Skill2::Awake() { Instance = this; }

bool Skill2::UseSkillLeft() {
  return StartToward("left", {.refuseOwnState = true}, ButtonSkill2Left::Instance.get(),
                     ButtonSkill2Right::Instance.get());
}

bool Skill2::UseSkillRight() {
  // The two directions do not test alike: this one sets refuseDieState and leaves refuseOwnState
  // off, while the left cast sets only refuseOwnState.
  return StartToward("right", {.refuseOwnState = false, .refuseDieState = true},
                     ButtonSkill2Left::Instance.get(), ButtonSkill2Right::Instance.get());
}

void Skill2::FinishSkillAttack2() {
  FinishCast();
  ActiveSkillButton2();
}

void Skill2::FinishSkillAttackWhenMissBoss() {
  // A cancel that reports false must not touch the buttons, or their cooldowns would start over.
  if (CancelCast()) ActiveSkillButton2();
}

void Skill2::ActiveSkillButton2() {
  if (ButtonSkill2Left::Instance) ButtonSkill2Left::Instance->SetCooldownAcive(true);
  if (ButtonSkill2Right::Instance) ButtonSkill2Right::Instance->SetCooldownAcive(true);
}

}  // namespace dash::game
