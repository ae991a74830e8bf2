#pragma once

#include "engine/core/prefab.h"
#include "game/skills/skill1.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

// A first technique that lets a dark water dragon go from a point of the fighter's body, turned
// as that point is.
class BlackWaterDragonSkill : public Skill1 {
 public:
  Prefab blackDragon;
  Transform* blackDragonPoint = nullptr;

  void InitBlackDragon();
  void MakeJustsuSound();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "BlackWaterDragonSkill"; }
};

}  // namespace dash::game
