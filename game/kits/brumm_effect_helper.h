#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// On the fighter: brings out the two giant hands that fall on both sides of it.
class BrummEffectHelper : public Behaviour {
 public:
  GameObject* handLeft = nullptr;
  GameObject* handRight = nullptr;

  void GenBigHand();
  void HideBigHand();

  DASH_MESSAGES()
};

}  // namespace dash::game
