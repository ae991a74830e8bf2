#pragma once

#include "game/kits/released_object.h"
#include "game/skills/skill2.h"

namespace dash::game {

// A second technique that hurls a whirling Vortel ball along the facing side. Enemies cannot
// reach the fighter from its seal (StartWaterDragon) to FinishWaterDragon; GenDragon releases the
// ball with the water sound.
class HollumVortel : public Skill2, public ReleaseCast {
 public:
  void Start() override;

  void StartWaterDragon();
  void GenDragon();
  void FinishWaterDragon();
  // The boss arrived: enemies see the fighter again.
  void FinishSkillAttackWhenMissBoss() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "HollumVortel"; }
};

}  // namespace dash::game
