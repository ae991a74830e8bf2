#pragma once

#include "game/skills/skill_button.h"

namespace dash::game {

// A SkillButton that starts every run cooling, whether or not it serves a technique yet.
class SkillButton2 : public SkillButton {
 protected:
  bool StartsCooling() const override { return true; }
};

}  // namespace dash::game
