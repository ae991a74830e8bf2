#pragma once

#include <vector>

#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"
#include "game/skills/skill2.h"

namespace dash::game {

class DirectionControl;

// The Skarn charge, a second technique: wrapped in lightning and dead to enemies, the fighter
// runs `deltaXMoveSkill` toward its facing side, killing every enemy on its lengthened ray each
// frame, and ends by itself ("EndSkill") on reaching the end point.
class EbrimSkill : public Skill2 {
 public:
  float skillLength = 2;
  float deltaXMoveSkill = 5;
  std::vector<RaycastHit2D> hits;
  bool isUsingSkill = false;
  DirectionControl* directionControl = nullptr;
  Vec3 targetPoint{};
  float speedMoveSkill = 10;

  void Start() override;
  void Update() override;

  void ChangeToSkillMove();
  void StartSkarn();
  void SetNormal();
  void FinishSkarn();
  void DeActiveSkillButton();
  void ActiveSkillButton();
  void MakeHandSealSkillSound();
  // The boss arrived: a running charge stops and the fighter can be hit again.
  void FinishSkillAttackWhenMissBoss() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "EbrimSkill"; }
};

}  // namespace dash::game
