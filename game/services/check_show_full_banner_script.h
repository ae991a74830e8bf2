#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

namespace dash::game {

// Asks for an interstitial half a second after its object starts.
class CheckShowFullBannerScript : public Behaviour {
 public:
  void Start() override;

 private:
  Routine CheckAfterDelay();
};

}  // namespace dash::game
