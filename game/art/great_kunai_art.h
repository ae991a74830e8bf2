#pragma once

#include "game/art/look_table_art.h"

namespace dash::game::art {

// A great kunai flying point first toward +x, about 1.4 units long: a dark leaf blade with a
// violet rim, a wrapped grip and a ring, trailing violet streaks. State "Fly" (loop).
class GreatKunaiArt : public LookTableArt {
 public:
  static constexpr float kFlyLength = 0.3f;
  static constexpr float kHalfLength = 0.75f, kHalfHeight = 0.25f;

  GreatKunaiArt();
};

// "Fly": kFlyLength, looping, and the default state.
void AddGreatKunaiStates(AnimatorController& controller);

}  // namespace dash::game::art
