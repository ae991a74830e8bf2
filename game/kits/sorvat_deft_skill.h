#pragma once

#include "game/skills/skill_two_side.h"

namespace dash {
class GameObject;
}  // namespace dash

namespace dash::game {

// A two-sided summon: its object is shown for the technique and put away at its finish.
class SorvatDeftSkill : public SkillTwoSide {
 public:
  GameObject* woodJustsu = nullptr;

  void FinishSkillAttack2Side() override;
  void FinishSkillAttack2SideWhenMissBoss() override;
  void Sumon();
  void MakeWindSound();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "SorvatDeftSkill"; }
};

}  // namespace dash::game
