#pragma once

#include "game/art/look_table_art.h"

namespace dash::game::art {

// The wind spiral of the spin strike: two bands of wind winding up round the fighter's body,
// with wisps and a dust ring at the feet. Put it on the fighter's feet (the fighter's child, or
// at its position); about 2 units wide and 2.3 tall. State "Swirl" (kSwirlLength).
class DashSwirlArt : public LookTableArt {
 public:
  static constexpr float kSwirlLength = 0.4f;
  static constexpr float kHalfWidth = 1.25f, kHeight = 2.4f;

  DashSwirlArt();
};

// "Swirl": kSwirlLength, holds its last (empty) frame; the default state.
void AddDashSwirlStates(AnimatorController& controller);

}  // namespace dash::game::art
