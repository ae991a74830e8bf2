#pragma once

#include "game/kits/brumm_scroll_skill.h"

namespace dash::game {

// The ploughing charge of a second fighter: the same charge without hit sounds, which also holds
// the second technique's cooldown while it runs.
class MurlSkill1 : public BrummScrollSkill {
 public:
  // Freezes the second technique's buttons.
  void DeActiveSkillButton();
  // Lets the first technique's buttons count down again.
  void ActiveSkillButton();
  void FinishSkillAttack1() override;
  void FinishSkillAttackWhenMissBoss1() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "MurlSkill1"; }
  SkillKill ChargeKill() const override;
};

}  // namespace dash::game
