#pragma once

#include "engine/core/ref.h"
#include "game/skills/abstract_button_skill.h"

namespace dash::game {

// Casts the second technique to the right; shares its cooldown with ButtonSkill2Left.
class ButtonSkill2Right : public AbstractButtonSkill {
 public:
  static inline Ref<ButtonSkill2Right> Instance;

  void Awake() override;

 protected:
  bool StartTechnique() override;
  std::string SlotName() const override { return "skill2"; }
  std::string SideName() const override { return "right"; }
};

}  // namespace dash::game
