#pragma once

#include "game/skills/skill2.h"

namespace dash::game {

class DirectionControl;

// Rovane's fire ball, a second technique: the fire blast (`fireBall`, a FireBallScript object)
// bursts in front of him at the clip's InitFireBall; the clip ends the cast.
class RovaneFireBall : public Skill2 {
 public:
  DirectionControl* directionControl = nullptr;
  GameObject* fireBall = nullptr;

  void Start() override;

  void MakeKatumSound();
  void InitFireBall();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "RovaneFireBall"; }
};

}  // namespace dash::game
