#pragma once

#include "game/skills/skill_two_side.h"

namespace dash {
class GameObject;
}  // namespace dash

namespace dash::game {

// A two-sided technique made of its clip's hooks: GenVeyl shows the lightning effect (which does
// the killing), MakeLightingSound crackles.
class EbrimVeylSkill : public SkillTwoSide {
 public:
  GameObject* veylEffect = nullptr;

  void GenVeyl();
  void MakeLightingSound();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "EbrimVeylSkill"; }
};

}  // namespace dash::game
