#pragma once

#include <vector>

#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"
#include "game/skills/skill1.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

class DirectionControl;

// A first technique, the ploughing charge: dead to enemies, the fighter runs `deltaXMoveSkill`
// toward the cast side and stays there, its lengthened ray killing every enemy on it each frame
// from ChangeToSkillMove until SetNormal.
class BrummScrollSkill : public Skill1 {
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
  void MakeHandSealSkillSound();
  void MakeMissSound();
  void MakeKunaiSound();
  // The boss arrived: the charge stops and the fighter can be hit again.
  void FinishSkillAttackWhenMissBoss1() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "BrummScrollSkill"; }
  // How an enemy on the line dies (a charge of the same family may kill more quietly).
  virtual SkillKill ChargeKill() const;
};

}  // namespace dash::game
