#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// Actions of result-screen buttons.
class ButtonScript : public Behaviour {
 public:
  DASH_MESSAGES()

  // Credits the run's coins and plays the scene again, after an interstitial when one is due.
  void RePlay();
};

}  // namespace dash::game
