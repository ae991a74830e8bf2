#pragma once

#include "game/kits/released_object.h"
#include "game/skills/skill2.h"

namespace dash::game {

// A second technique that sends a running clone of the fighter along the facing side: the clip
// sounds the clone at StartWaterDragon, releases it at GenDragon and ends with FinishSkillAttack2.
class TorvinClone : public Skill2, public ReleaseCast {
 public:
  void Start() override;

  void StartWaterDragon();
  void GenDragon();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "TorvinClone"; }
};

}  // namespace dash::game
