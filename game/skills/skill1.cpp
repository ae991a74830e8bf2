/*
 * Connects the first technique's casts with its pair of buttons. A left or right cast goes through
 * StartToward with both buttons, and the clip's end or a boss interruption closes the cast and
 * sets the buttons cooling. The boss cast skips StartToward and begins directly.
 */
#include "game/skills/skill1.h"

#include "game/fighter/move_script.h"
#include "game/skills/button_skill_1_left.h"
#include "game/skills/button_skill_1_right.h"

namespace dash::game {

const MessageTable& Skill1::Messages() {
  static const MessageTable table = MessageTable::Of<Skill1>(
      &AbstractSkill::Messages(),
      {{"UseSkillWhenMeetBoss", &Skill1::UseSkillWhenMeetBoss},
       {"FinishSkillAttack1", &Skill1::FinishSkillAttack1},
       {"FinishSkillAttackWhenMissBoss1", &Skill1::FinishSkillAttackWhenMissBoss1},
       {"ActiveSkillButton1", &Skill1::ActiveSkillButton1}});
  return table;
}

void Skill1::Awake() { Instance = this; }

void Skill1::Start() {
  // Start is overridden here, so the base class's own setup runs only through this call.
  AbstractSkill::Start();
  moveScript = GetComponent<MoveScript>();
}

bool Skill1::UseSkillLeft() {
  // Both directions pass the left button first and the right one second; only the direction and
  // the refuseOwnState option differ.
  return StartToward("left", {.refuseOwnState = true}, ButtonSkill1Left::Instance.get(),
                     ButtonSkill1Right::Instance.get());
}

bool Skill1::UseSkillRight() {
  return StartToward("right", {.refuseOwnState = false}, ButtonSkill1Left::Instance.get(),
                     ButtonSkill1Right::Instance.get());
}

void Skill1::UseSkillWhenMeetBoss() { BeginCast("boss"); }

void Skill1::FinishSkillAttack1() {
  FinishCast();
  ActiveSkillButton1();
}

void Skill1::FinishSkillAttackWhenMissBoss1() {
  // The buttons restart only if CancelCast reports true, so a call it turns down leaves their
  // cooldowns as they were.
  if (CancelCast()) ActiveSkillButton1();
}

void Skill1::ActiveSkillButton1() {
  if (ButtonSkill1Left::Instance) ButtonSkill1Left::Instance->SetCooldownAcive(true);
  if (ButtonSkill1Right::Instance) ButtonSkill1Right::Instance->SetCooldownAcive(true);
}

}  // namespace dash::game
