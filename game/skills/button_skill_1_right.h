#pragma once

#include "engine/core/ref.h"
#include "game/skills/abstract_button_skill.h"

namespace dash::game {

// Casts the first technique to the right; shares its cooldown with ButtonSkill1Left.
class ButtonSkill1Right : public AbstractButtonSkill {
 public:
  static inline Ref<ButtonSkill1Right> Instance;
  // The one fighter whose first technique is ready from the start of a run sets this.
  bool isWenla = false;

  void Awake() override;
  void Start() override;

 protected:
  bool StartTechnique() override;
  std::string SlotName() const override { return "skill1"; }
  std::string SideName() const override { return "right"; }
};

}  // namespace dash::game
