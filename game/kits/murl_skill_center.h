#pragma once

#include "game/skills/skill_two_side.h"

namespace dash::game {

// A two-sided technique: the fighter calls down lightning and a box of blades spins up around it,
// killing whatever it touches on both sides (MurlSwordBox, shown by the clip).
class MurlSkillCenter : public SkillTwoSide {
 public:
  void FinishSumonSkill();
  void ActiveSumonSkillButton();
  void MakeLightingSound();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "MurlSkillCenter"; }
};

}  // namespace dash::game
