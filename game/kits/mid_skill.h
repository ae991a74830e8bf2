#pragma once

#include <vector>

#include "engine/physics/physics_system.h"
#include "game/skills/skill_two_side.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

class MidObject;

// The middle figure: a large figure is shown beside the fighter, who is out of reach while a
// line of destruction runs through the enemies on his facing side (`isActive`); after a fixed
// loop the figure goes again.
class MidSkill : public SkillTwoSide {
 public:
  static constexpr float kLoopSeconds = 4;

  MidObject* midObject = nullptr;
  Transform* rayOrigion = nullptr;
  float skillLength = 0;
  std::vector<RaycastHit2D> hits;

  bool UseSkill() override;
  void Update() override;
  void FinishSkillAttack2SideWhenMissBoss() override;

  void SetIsUsingSkill();
  void SetNonUsingSkill();
  void Appear();
  void ChangeToLoop();
  void FinishMidSkill();
  void ActiveMidSkillButton();
  void MakeLightingSound();
  void MakeSwordSound();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "MidSkill"; }

 private:
  Routine EndLoop();
};

}  // namespace dash::game
