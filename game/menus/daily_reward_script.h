#pragma once

#include "engine/core/behaviour.h"

namespace dash {
class Animator;
}

namespace dash::game {

// The main menu's daily-reward button: its attention animation runs while a reward waits.
class DailyRewardScript : public Behaviour {
 public:
  DASH_MESSAGES()

  Animator* animator = nullptr;

  void Start() override;
  void EnableAnimator();
  void DisableAnimator();

 private:
  Animator* FindAnimator();
};

}  // namespace dash::game
