#pragma once

#include "game/skills/skill1.h"

namespace dash::game {

class GenFireBallScript;

// The fire-ball technique of a first technique: the cast is this component's, the throwing and
// the turning are those of the fighter's fire-ball thrower, which ends the cast.
class CS2Skill1 : public Skill1 {
 public:
  GenFireBallScript* genFireBallscript = nullptr;

  // The boss arrived: the thrower stops with the cast.
  void FinishSkillAttackWhenMissBoss1() override;

 protected:
  std::string TechniqueName() const override { return "CS2Skill1"; }
};

}  // namespace dash::game
