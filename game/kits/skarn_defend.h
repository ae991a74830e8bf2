#pragma once

#include "game/skills/skill_two_side.h"

namespace dash::game {

// A two-sided guard made of its clip's hooks: the lightning's crackle here, and the lightning that
// kills on both sides shown by the clip through the fighter's SkillHelper.
class SkarnDefend : public SkillTwoSide {
 public:
  void MakeLightingSound();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "SkarnDefend"; }
};

}  // namespace dash::game
