#pragma once

#include "game/skills/skill_two_side.h"

namespace dash {
class GameObject;
}  // namespace dash

namespace dash::game {

class ControllerUseSkill;
class FennickAttackControl;
class ThrowScript;

// The gate stance, a two-sided technique: from BuffSpeed until its countdown reaches 0 every tap
// is a long, fast dash with a longer reach. The button stays frozen until then, so its cooldown
// starts when the stance ends.
class FennickSkill : public SkillTwoSide {
 public:
  static constexpr float kFastDistance = 5, kFastSpeed = 20, kFastReach = 0.4f;

  // The countdown (a CounterScript whose fennickSkill is this component).
  GameObject* counter = nullptr;
  FennickAttackControl* attackControl = nullptr;
  ThrowScript* throwScript = nullptr;
  ControllerUseSkill* controllerUseSkill = nullptr;

  void Start() override;

  void BuffSpeed();
  void SetNormalSpeed();
  void FinishOpenGate();
  // A boss cut the clip: a stance already on runs out on its countdown, which frees the button.
  void FinishSkillAttack2SideWhenMissBoss() override;

  bool IsOnFastState() const;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "FennickSkill"; }

 private:
  // The dash and reach in force before the stance, given back when it ends.
  float normalDistance_ = 0, normalSpeed_ = 0, normalReach_ = 0;
};

}  // namespace dash::game
