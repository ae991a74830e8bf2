#pragma once

#include "game/skills/skill1.h"

namespace dash::game {

// A first technique that shows the fire blast (`fireBall`, a FireBallScript object) in front of
// the fighter at its clip's InitFireBall; the clip ends the cast.
class FireSkill : public Skill1 {
 public:
  GameObject* fireBall = nullptr;

  void InitFireBall();
  void MakeKatumSound();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "FireSkill"; }
};

}  // namespace dash::game
