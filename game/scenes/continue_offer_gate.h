#pragma once

#include "engine/core/behaviour.h"

namespace dash {
class Button;
}

namespace dash::game {

// Offers "yes" on the continue panel only when the player has a life to spend: the panel itself
// takes a life without looking (a scene's choice, this one's is not to let lives go negative).
class ContinueOfferGate : public Behaviour {
 public:
  Button* yes = nullptr;
  void OnEnable() override;
};

}  // namespace dash::game
