#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace dash::game {

// The rising hands: its clip call brings the hands up one after another, 0.15 s apart, each at
// its own anchor; each hand kills with its own technique object and hides itself.
class SumonDevilHand : public Behaviour {
 public:
  static constexpr float kInterval = 0.15f;

  std::vector<GameObject*> devilHands;
  std::vector<Transform*> points;

  void SumonHand();

  DASH_MESSAGES()

 private:
  Routine RiseOneByOne();
};

}  // namespace dash::game
