#pragma once

#include "game/skills/button_skill_1_right.h"

namespace dash::game {

class PernekRiftra;

// The first technique's right-hand button of the Riftra fighter: ready, it casts the technique
// to the right; cooling or frozen while the rift stands, it sends the rift to the right.
class PernekSkillButton1Right : public ButtonSkill1Right {
 public:
  PernekRiftra* pernekRiftraScript = nullptr;

  void Start() override;
  void UseSkill() override;
  // While the rift stands a tap moves it (or sounds why it cannot): the button answers it.
  bool TakesTap() const override;
};

}  // namespace dash::game
