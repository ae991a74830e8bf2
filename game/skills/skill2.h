#pragma once

#include "engine/core/ref.h"
#include "game/skills/abstract_skill.h"

namespace dash::game {

// The second technique, cast to the left or to the right (ButtonSkill2Left / ButtonSkill2Right).
class Skill2 : public AbstractSkill {
 public:
  static inline Ref<Skill2> Instance;

  void Awake() override;

  virtual bool UseSkillLeft();
  virtual bool UseSkillRight();
  // The boss arrived during the technique.
  virtual void FinishSkillAttackWhenMissBoss();

  // Called by the technique's clip at its end.
  void FinishSkillAttack2();
  // Lets both second-technique buttons count down again.
  void ActiveSkillButton2();

  DASH_MESSAGES()

 protected:
  std::string SlotName() const override { return "skill2"; }
};

}  // namespace dash::game
