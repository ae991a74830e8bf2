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

// A second technique that hurls a great kunai along the facing side. Cast in a world at full
// speed, it slows the world to half for `delayToReturnIdle` of the world's seconds (showing
// `smallVeyl`) and sets it back itself; cast while another slowdown holds the world, it leaves the
// time scale alone and gives the fighter his strike and throw back as the kunai leaves.
class PernekKidKunai : public Skill2 {
 public:
  static constexpr float kSlowTimeScale = 0.5f;

  DirectionControl* directionControl = nullptr;
  Prefab waterDragon;
  Transform* waterDragonPoint = nullptr;
  AttackScript* attackControl = nullptr;
  ThrowScript* throwScript = nullptr;
  ControllerUseSkill* controllerUseSkill = nullptr;
  GameObject* smallVeyl = nullptr;
  bool isSlowTimeByKunai = false;

  void Start() override;

  void StartWaterDragon();
  void GenDragon();
  void SlowTime();
  // The boss arrived: a slowdown of this technique's ends with the cast.
  void FinishSkillAttackWhenMissBoss() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "PernekKidKunai"; }

 private:
  Routine ReturnToNormalTime();
  void EndSlowTime();
};

}  // namespace dash::game
