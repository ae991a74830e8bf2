#pragma once

#include <string>

#include "engine/core/prefab.h"
#include "game/skills/skill2.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

// A second technique cast to a side: a dark water dragon leaves from that side of the fighter.
class OndrelWaterDragon : public Skill2 {
 public:
  Prefab blackDragon;
  Transform* blackDragonPointLeft = nullptr;
  Transform* blackDragonPointRight = nullptr;
  // The side of the last accepted start.
  std::string side;

  bool UseSkillRight() override;
  bool UseSkillLeft() override;
  void InitOndrelDragon();
  void MakeJustsuSound();
  void MakeWaterSound();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "OndrelWaterDragon"; }
};

}  // namespace dash::game
