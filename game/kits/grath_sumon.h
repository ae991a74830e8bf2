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

// A second technique cast to a side: the fighter sinks out of reach into water and a water dragon
// rises from it toward that side.
class GrathSumon : public Skill2 {
 public:
  DirectionControl* directionControl = nullptr;
  Prefab waterDragon;
  Transform* waterDragonPoint = nullptr;
  AttackScript* attackControl = nullptr;
  ThrowScript* throwScript = nullptr;
  ControllerUseSkill* controllerUseSkill = nullptr;

  void Start() override;

  void StartSumon();
  void MakeHandSealSound1();
  void DisableCanGetHit();
  void EnableCanGetHit();
  void GenSumonObject();
  void MakeWaterExplosionSound();
  void MakeWaterAppearSound();
  // A cut clip never leaves the fighter out of reach.
  void FinishSkillAttackWhenMissBoss() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "GrathSumon"; }

 private:
  void ComeBackWithinReach();
};

}  // namespace dash::game
