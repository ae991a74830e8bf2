#pragma once

#include <string>

#include "game/skills/skill_two_side.h"

namespace dash {
class GameObject;
class Transform;
}  // namespace dash

namespace dash::game {

// A two-sided summon of a pair: one creature rises at an anchor on each side of the fighter and
// kills through its own clip and contacts.
class SumonSkill : public SkillTwoSide {
 public:
  GameObject* snakeLeft = nullptr;
  GameObject* snakeRight = nullptr;
  Transform* snakePointLeft = nullptr;
  Transform* snakePointRight = nullptr;
  std::string side;

  void Sumon();
  // A cut cast puts the pair away at once.
  void FinishSkillAttack2SideWhenMissBoss() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "SumonSkill"; }
};

}  // namespace dash::game
