#pragma once

#include "game/kits/sumon_wood_skill2.h"

namespace dash::game {

// The healing wood summon: the wood of SumonWoodSkill2, and while it grows the fighter cannot be
// hurt and regains a point of health.
class WenlaHealth : public SumonWoodSkill2 {
 public:
  void FinishSkillAttackWhenMissBoss() override;
  void BuffHealth();
  void MakeSumonSmokeSound();
  void SetBatTu();
  void SetBinhThuong();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "WenlaHealth"; }
};

}  // namespace dash::game
