#pragma once

#include "game/art/figure_pose.h"

namespace dash::game::art {

// The fighter's movements for the sweeps, combos and charges (PoseLibrary's kCharge to kSpinTop),
// each a function of the clip's progress u in 0..1.
class SweepPoses {
 public:
  // Head down, blade thrust ahead, legs a blur (loops).
  static FigurePose Charge(float u);
  // Planted wide, three great horizontal cuts in a row.
  static FigurePose SweepCut(float u);
  // Palms driven out one after the other, faster than the eye (loops).
  static FigurePose PalmFlurry(float u);
  // Turning on the spot, both palms out to the sides (loops).
  static FigurePose PalmRing(float u);
  // A seal, then both palms thrust forward at once and held.
  static FigurePose PalmBlast(float u);
  // Hands raised in a seal that keeps glowing while the summons pour out.
  static FigurePose Barrage(float u);
  // Whirling like a top, blade and scarf flying round (loops).
  static FigurePose SpinTop(float u);
};

}  // namespace dash::game::art
