#pragma once

#include "game/skills/button_skill_1_left.h"

namespace dash::game {

class PernekRiftra;

// The first technique's left-hand button of the Riftra fighter: ready, it casts the technique
// to the left; cooling or frozen while the rift stands, it sends the rift to the left.
class PernekSkillButton1Left : public ButtonSkill1Left {
 public:
  PernekRiftra* pernekRiftraScript = nullptr;

  void Start() override;
  void UseSkill() override;
  // While the rift stands a tap moves it (or sounds why it cannot): the button answers it.
  bool TakesTap() const override;
};

}  // namespace dash::game
