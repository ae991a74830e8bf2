#pragma once

#include <string>
#include <vector>

#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"
#include "game/kits/tap_steered.h"
#include "game/skills/skill2.h"

namespace dash::game {

class DirectionControl;

// A second technique, the spinning charge: dead to enemies, the fighter spins along the street for
// `timeSkill`, killing every enemy on its lengthened ray each frame; a tap on either half of the
// screen turns it, and it spins on that way.
class TolkDoubleHeadSkill : public Skill2, public TapSteered {
 public:
  float skillLength = 1.8f;
  std::vector<RaycastHit2D> hits;
  bool isUsingSkill = false;
  DirectionControl* directionControl = nullptr;
  Vec3 targetPoint{};
  float speedMoveSkill = 6;
  float timeSkill = 2.5f;
  std::string loopName = "TolkSpin";
  std::string endName = "TolkSpinEnd";
  bool isMoving = false;

  void Start() override;
  void Update() override;

  void StartSkill();
  void ChangeToLoop();
  void SetNormal();
  void MakeHandSealSkillSound();
  void MakeMissSound();
  void MakeKunaiSound();
  // The boss arrived: the spin stops where it is and the fighter can be hit again.
  void FinishSkillAttackWhenMissBoss() override;

  bool TakesTaps() const override { return isMoving; }

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "TolkDoubleHeadSkill"; }

 private:
  Routine FinishSpin();
};

}  // namespace dash::game
