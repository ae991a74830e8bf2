#pragma once

#include <vector>

#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"
#include "game/skills/skill1.h"

namespace dash::game {

class AttackScript;
class ControllerUseSkill;
class DirectionControl;
class ThrowScript;

// A first technique: dead to enemies, the fighter charges `deltaXMoveSkill` toward the cast side
// and then stands, its lengthened ray killing every enemy on it each frame until the clip calls
// SetNormal2.
class GrelmSkill2 : public Skill1 {
 public:
  float skillLength = 2;
  float deltaXMoveSkill = 4;
  std::vector<RaycastHit2D> hits;
  bool isUsingSkill = false;
  DirectionControl* directionControl = nullptr;
  Vec3 targetPoint{};
  float speedMoveSkill = 10;
  AttackScript* attackControl = nullptr;
  ThrowScript* throwScript = nullptr;
  ControllerUseSkill* controllerUseSKill = nullptr;

  void Start() override;
  void Update() override;

  void StartSkill2Attack();
  void SetNormal2();
  // The boss arrived: the charge stops and the fighter can be hit again.
  void FinishSkillAttackWhenMissBoss1() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "GrelmSkill2"; }
};

}  // namespace dash::game
