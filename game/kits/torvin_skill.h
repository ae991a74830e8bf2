#pragma once

#include <vector>

#include "engine/physics/physics_system.h"
#include "game/skills/skill1.h"

namespace dash::game {

class DirectionControl;

// A first technique, the blast: at each GrelmAttackEffect of its clip a blast runs `skillLength`
// along the fighter's facing side and kills every enemy on it at once.
class TorvinSkill : public Skill1 {
 public:
  float skillLength = 4;
  std::vector<RaycastHit2D> hits;
  DirectionControl* directionControl = nullptr;

  void Start() override;

  void GrelmAttackEffect();
  void MakeSound();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "TorvinSkill"; }
};

}  // namespace dash::game
