#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// Offers a rewarded video that doubles the coins of the current run.
class RewardVideoBtn : public Behaviour {
 public:
  DASH_MESSAGES()

  void ShowItSelf();
  void HideItSelf();
  void Click();
};

}  // namespace dash::game
