#pragma once

#include "engine/view/sprite.h"

namespace dash::game::art {

// Button symbols of the sweeps, combos and charges, in the style of TechniqueIcon.
enum class SweepGlyph {
  kCharge,      // a blade point with a bow wave and speed lines
  kSkarn,       // a lightning bolt over a dash line
  kWhirlwind,   // a horizontal whirlwind tube
  kPalmRing,    // an open palm inside a ring
  kPalmCombo,   // three palms in a row with the number of strikes
  kBarrage,     // three daggers flying out of a seal
  kGuard,       // a ring with arrows out to both sides
  kPalmBlast,   // a palm pushing a shock cone
  kGiantHands,  // a great hand over the ground, streaks above
  kBladeBox,    // a square of crossed blades
  kSpinCharge,  // a spiral with an arrow out of it
  kCount,
};

Sprite SweepIcon(SweepGlyph glyph);

}  // namespace dash::game::art
