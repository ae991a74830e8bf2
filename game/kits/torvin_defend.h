#pragma once

#include <vector>

#include "engine/physics/physics_system.h"
#include "game/skills/skill_two_side.h"

namespace dash::game {

class AttackScript;
class ControllerUseSkill;
class DirectionControl;
class ThrowScript;

// The guard, a two-sided technique: the fighter cannot be hit, and a line centred on it reaching
// `skillLength` / 2 to each side kills every enemy on it each frame, from StartGrelmDefend to
// FinishGrelmDefend. Started by its button, or by the fighter's health when a blow comes while the
// button is ready.
class TorvinDefend : public SkillTwoSide {
 public:
  float skillLength = 3.4f;
  std::vector<RaycastHit2D> hits;
  bool isUsingSkill = false;
  DirectionControl* directionControl = nullptr;
  AttackScript* attackControl = nullptr;
  ThrowScript* throwScript = nullptr;
  ControllerUseSkill* controllerUseSkill = nullptr;

  void Start() override;
  void Update() override;

  void StartGrelmDefend();
  void StartGrelmDefendWithoutSound();
  void SetBatTu();
  void SetNormal();
  void FinishGrelmDefend();
  void MakeSkillSound();
  // The boss arrived: the guard drops and the fighter can be hit again.
  void FinishSkillAttack2SideWhenMissBoss() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "TorvinDefend"; }
};

}  // namespace dash::game
