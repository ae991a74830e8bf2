#pragma once

#include "game/art/look_table_art.h"

namespace dash::game::art {

// A released sword flying point first toward +x: a long bright blade with a dark edge line, a
// gold guard and a wrapped hilt, wind streaks and a shimmer running along the blade; about
// 1.6 x 0.4 units around its origin. State "Fly" (loop).
class FlyingSwordArt : public LookTableArt {
 public:
  static constexpr float kFlyLength = 0.25f;
  static constexpr float kHalfLength = 0.85f, kHalfHeight = 0.22f;

  FlyingSwordArt();
};

// "Fly": kFlyLength, looping, and the default state.
void AddFlyingSwordStates(AnimatorController& controller);

}  // namespace dash::game::art
