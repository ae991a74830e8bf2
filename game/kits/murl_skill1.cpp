/*
 * Adds to the inherited charge a hold on the second technique's cooldown. DeActiveSkillButton
 * freezes both of its side buttons, and either ending, normal or by the boss's arrival, sets them
 * counting again after the base class has finished.
 */
#include "game/kits/murl_skill1.h"

#include "engine/core/game_object.h"
#include "game/skills/button_skill_2_left.h"
#include "game/skills/button_skill_2_right.h"

namespace dash::game {

namespace {

void SetSecondTechniqueCounting(bool counting) {
  if (ButtonSkill2Left::Instance) ButtonSkill2Left::Instance->SetCooldownAcive(counting);
  if (ButtonSkill2Right::Instance) ButtonSkill2Right::Instance->SetCooldownAcive(counting);
}

}  // namespace

const MessageTable& MurlSkill1::Messages() {
  static const MessageTable table = MessageTable::Of<MurlSkill1>(
      &BrummScrollSkill::Messages(), {{"DeActiveSkillButton", &MurlSkill1::DeActiveSkillButton},
                                      {"ActiveSkillButton", &MurlSkill1::ActiveSkillButton}});
  return table;
}

SkillKill MurlSkill1::ChargeKill() const {
  return {.killer = &gameObject(), .how = "MurlSkill1", .sound = SkillKill::Sound::None};
}

void MurlSkill1::DeActiveSkillButton() {
  if (IsCasting()) SetSecondTechniqueCounting(false);
}

// Concerns the first technique's buttons only; the frozen second ones wait for the cast to end.
void MurlSkill1::ActiveSkillButton() {
  if (IsCasting()) ActiveSkillButton1();
}

// The second technique's cooldown was frozen by this one; left frozen it would never run again.
void MurlSkill1::FinishSkillAttack1() {
  // Read before the base call, which ends the cast; asked afterwards, IsCasting could no longer
  // tell whether there was one to release.
  const bool casting = IsCasting();
  BrummScrollSkill::FinishSkillAttack1();
  if (casting) SetSecondTechniqueCounting(true);
}

void MurlSkill1::FinishSkillAttackWhenMissBoss1() {
  // The same order as in FinishSkillAttack1, so a cut charge also releases the second technique.
  const bool casting = IsCasting();
  BrummScrollSkill::FinishSkillAttackWhenMissBoss1();
  if (casting) SetSecondTechniqueCounting(true);
}

}  // namespace dash::game
