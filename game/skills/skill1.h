#pragma once

#include "engine/core/ref.h"
#include "game/skills/abstract_skill.h"

namespace dash::game {

class MoveScript;

// The first technique, cast to the left or to the right (ButtonSkill1Left / ButtonSkill1Right).
// Kits derive their first technique from it and replace the virtual operations.
class Skill1 : public AbstractSkill {
 public:
  static inline Ref<Skill1> Instance;
  MoveScript* moveScript = nullptr;

  void Awake() override;
  void Start() override;

  virtual bool UseSkillLeft();
  // The finishing technique of a won boss sequence: no tests, no buttons, no turn.
  virtual void UseSkillWhenMeetBoss();
  virtual bool UseSkillRight();
  // Called by the technique's clip at its end.
  virtual void FinishSkillAttack1();
  // The boss arrived during the technique.
  virtual void FinishSkillAttackWhenMissBoss1();

  // Lets both first-technique buttons count down again.
  void ActiveSkillButton1();

  DASH_MESSAGES()

 protected:
  std::string SlotName() const override { return "skill1"; }
};

}  // namespace dash::game
