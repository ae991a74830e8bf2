#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// A developer control: adds coins for trying out the shop.
class AddTestCoin : public Behaviour {
 public:
  DASH_MESSAGES()

  static constexpr int kCoins = 50000;

  void Click();
};

}  // namespace dash::game
