#pragma once

#include "game/skills/skill_two_side.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

// A two-sided technique: two gusts of wind rise at once, one on each side of the fighter, and
// kill whatever walks into them.
class ZynaCenterSkill : public SkillTwoSide {
 public:
  static constexpr float kSecondGust = 0.8f;

  Transform* pointLeft = nullptr;
  Transform* pointRight = nullptr;
  GameObject* windLeft = nullptr;
  GameObject* windRight = nullptr;

  bool UseSkill() override;
  void InitWind();
  void MakeSwordSound();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "ZynaCenterSkill"; }

 private:
  Routine WindSound();
};

}  // namespace dash::game
