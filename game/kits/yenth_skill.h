#pragma once

#include <vector>

#include "engine/physics/physics_system.h"
#include "game/skills/skill1.h"

namespace dash::game {

class DirectionControl;

// A first technique: the fighter spins a ring of palm strikes around itself and cannot be hit; a
// line centred on it reaching `skillLength` / 2 to each side kills every enemy on it each frame,
// from StartHoiThien to FinishHoiThien. Cast to either side, it covers both.
class YenthSkill : public Skill1 {
 public:
  float skillLength = 3.6f;
  std::vector<RaycastHit2D> hits;
  bool isUsingSkill = false;
  DirectionControl* directionControl = nullptr;

  void Start() override;
  void Update() override;

  void StartHoiThien();
  void FinishHoiThien();
  void DisableCanGetHit();
  void EnableCanGetHit();
  void MakeSkillSound();
  // The boss arrived: the ring stops and the fighter can be hit again.
  void FinishSkillAttackWhenMissBoss1() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "YenthSkill"; }
};

}  // namespace dash::game
