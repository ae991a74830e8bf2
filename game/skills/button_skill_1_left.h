#pragma once

#include "engine/core/ref.h"
#include "game/skills/abstract_button_skill.h"

namespace dash::game {

// Casts the first technique to the left; shares its cooldown with ButtonSkill1Right.
class ButtonSkill1Left : public AbstractButtonSkill {
 public:
  static inline Ref<ButtonSkill1Left> Instance;

  void Awake() override;

 protected:
  bool StartTechnique() override;
  std::string SlotName() const override { return "skill1"; }
  std::string SideName() const override { return "left"; }
};

}  // namespace dash::game
