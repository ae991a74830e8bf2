#pragma once

#include "engine/core/ref.h"
#include "game/skills/abstract_button_skill.h"

namespace dash::game {

// Casts the two-sided technique, which acts on both sides at once; it has no twin.
class ButtonSkill2Side : public AbstractButtonSkill {
 public:
  static inline Ref<ButtonSkill2Side> Instance;

  void Awake() override;

 protected:
  bool StartTechnique() override;
  std::string SlotName() const override { return "two_side"; }
  std::string SideName() const override { return "both"; }
};

}  // namespace dash::game
