#pragma once

#include "engine/core/ref.h"
#include "game/skills/abstract_skill.h"

namespace dash::game {

// The two-sided technique (ButtonSkill2Side): acts on both sides at once, so it does not turn
// the fighter.
class SkillTwoSide : public AbstractSkill {
 public:
  static inline Ref<SkillTwoSide> Instance;
  // Free for kits.
  bool isActive = false;

  void Awake() override;

  virtual bool UseSkill();
  // Called by the technique's clip at its end.
  virtual void FinishSkillAttack2Side();
  // The boss arrived during the technique (its routines are already stopped).
  virtual void FinishSkillAttack2SideWhenMissBoss();

  DASH_MESSAGES()

 protected:
  std::string SlotName() const override { return "two_side"; }
};

}  // namespace dash::game
