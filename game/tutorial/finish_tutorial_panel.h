#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// The tutorial's finish panel: back to the menu or the tutorial once more, each behind an
// interstitial when one is loaded.
class FinishTutorialPanel : public Behaviour {
 public:
  void Ready();
  void PlayAgain();

  DASH_MESSAGES()
};

}  // namespace dash::game
