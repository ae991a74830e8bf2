#pragma once

#include "engine/core/ref.h"
#include "game/skills/abstract_button_skill.h"

namespace dash::game {

// Casts the second technique to the left; shares its cooldown with ButtonSkill2Right.
class ButtonSkill2Left : public AbstractButtonSkill {
 public:
  static inline Ref<ButtonSkill2Left> Instance;

  void Awake() override;

 protected:
  bool StartTechnique() override;
  std::string SlotName() const override { return "skill2"; }
  std::string SideName() const override { return "left"; }
};

}  // namespace dash::game
