#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// On a giant hand's ground blast: its clip puts the hand away and then itself.
class BrummGroundEffect : public Behaviour {
 public:
  GameObject* bigHand = nullptr;

  void HideHand();
  void HideGroundEffect();

  DASH_MESSAGES()
};

}  // namespace dash::game
