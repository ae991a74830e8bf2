#pragma once

#include "game/skills/skill_two_side.h"

namespace dash {
class GameObject;
}  // namespace dash

namespace dash::game {

// A two-sided wood summon: its object rises around the fighter, kills on both sides through its
// own clip and ends the technique itself (SumonObjectScript::FinishSkill).
class SumonWoodDefend : public SkillTwoSide {
 public:
  GameObject* woodJustsu = nullptr;

  void FinishSkillAttack2SideWhenMissBoss() override;
  void Sumon();
  void SumonWithPosition();
  void SumonWenlaEffect();
  void MakeFennickSound1();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "SumonWoodDefend"; }
};

}  // namespace dash::game
