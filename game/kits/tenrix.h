#pragma once

#include "game/kits/fennick_skill.h"

namespace dash::game {

// Caldor's fast stance: the gate stance's dash, reach and countdown under its own name, timed by a
// TenrixCounter; its clip ends with FinishTenrix.
class Tenrix : public FennickSkill {
 public:
  void FinishTenrix() { FinishOpenGate(); }

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "Tenrix"; }
};

}  // namespace dash::game
