#pragma once

#include "game/kits/released_object.h"
#include "game/skills/skill2.h"

namespace dash::game {

// A second technique cast to a side: the fighter sinks out of reach into water and a water dragon
// rises from it toward that side.
class GrathSumon : public Skill2, public ReleaseCast {
 public:
  void Start() override;

  void StartSumon();
  void MakeHandSealSound1();
  void DisableCanGetHit();
  void EnableCanGetHit();
  void GenSumonObject();
  void MakeWaterExplosionSound();
  void MakeWaterAppearSound();
  // A cut clip never leaves the fighter out of reach.
  void FinishSkillAttackWhenMissBoss() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "GrathSumon"; }

 private:
  void ComeBackWithinReach();
};

}  // namespace dash::game
