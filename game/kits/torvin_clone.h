#pragma once

#include "engine/core/prefab.h"
#include "game/skills/skill2.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

class AttackScript;
class ControllerUseSkill;
class DirectionControl;
class ThrowScript;

// A second technique that sends a running clone of the fighter along the facing side: the clip
// sounds the clone at StartWaterDragon, releases it at GenDragon and ends with FinishSkillAttack2.
class TorvinClone : public Skill2 {
 public:
  DirectionControl* directionControl = nullptr;
  Prefab waterDragon;
  Transform* waterDragonPoint = nullptr;
  AttackScript* attackControl = nullptr;
  ThrowScript* throwScript = nullptr;
  ControllerUseSkill* controllerUseSkill = nullptr;

  void Start() override;

  void StartWaterDragon();
  void GenDragon();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "TorvinClone"; }
};

}  // namespace dash::game
