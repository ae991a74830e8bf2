#pragma once

#include <vector>

#include "engine/physics/physics_system.h"
#include "game/skills/skill2.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

class AttackScript;
class ControllerUseSkill;
class DirectionControl;
class ThrowScript;

// A second technique, a standing sweep: dead to enemies, the fighter winds up and then cuts a
// whirlwind from `skillRayStart` along its facing side; the line is short while it gathers
// (`skillLengthWhenMove`) and reaches `skillLength` when the cut lands. It kills every enemy on
// it each frame from ChangeToSkillAttack until SetNormal.
class GrelmVortel : public Skill2 {
 public:
  float skillLength = 4;
  float skillLengthWhenMove = 1.5f;
  std::vector<RaycastHit2D> hits;
  bool isUsingSkill = false;
  DirectionControl* directionControl = nullptr;
  Transform* skillRayStart = nullptr;
  AttackScript* attackControl = nullptr;
  ThrowScript* throwScript = nullptr;
  ControllerUseSkill* controllerUseSKill = nullptr;

  void Start() override;
  void Update() override;

  void StartUseVortel();
  void SetDetectorWhenSkillMove();
  void SetDetectorWhenSkillAttack();
  void ChangeToSkillAttack();
  void SetNormal();
  void MakeSkillSound();
  // The boss arrived: the sweep stops and the fighter can be hit again.
  void FinishSkillAttackWhenMissBoss() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "GrelmVortel"; }
};

}  // namespace dash::game
