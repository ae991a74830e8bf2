/*
 * Ties a cast run by AbstractSkill to the cooldown of its button. UseSkill switches the cooldown
 * off as the cast begins, and either ending message switches it back on.
 */
#include "game/skills/skill_two_side.h"

#include "game/skills/button_skill_2_side.h"

namespace dash::game {

const MessageTable& SkillTwoSide::Messages() {
  static const MessageTable table = MessageTable::Of<SkillTwoSide>(
      &AbstractSkill::Messages(),
      {{"FinishSkillAttack2Side", &SkillTwoSide::FinishSkillAttack2Side},
       {"FinishSkillAttack2SideWhenMissBoss", &SkillTwoSide::FinishSkillAttack2SideWhenMissBoss}});
  return table;
}

void SkillTwoSide::Awake() { Instance = this; }

bool SkillTwoSide::UseSkill() {
  // A refused start returns before the button is touched, leaving its cooldown as it was.
  if (!CanStart({.refuseOwnState = true}, "both")) return false;
  if (ButtonSkill2Side::Instance) ButtonSkill2Side::Instance->SetCooldownAcive(false);
  BeginCast("both");
  return true;
}

void SkillTwoSide::FinishSkillAttack2Side() {
  FinishCast();
  if (ButtonSkill2Side::Instance) ButtonSkill2Side::Instance->SetCooldownAcive(true);
}

void SkillTwoSide::FinishSkillAttack2SideWhenMissBoss() {
  // CancelCast must run even without a button, so it stands first in the test.
  if (CancelCast() && ButtonSkill2Side::Instance) {
    ButtonSkill2Side::Instance->SetCooldownAcive(true);
  }
}

}  // namespace dash::game
