#pragma once

#include "engine/view/sprite.h"

namespace dash::game::art {

// The button symbols of the summoned projectiles and the guards that release them.
enum class SummonGlyph {
  kClone,      // a figure with two afterimages behind it
  kBeast,      // a wolf's head with open jaws
  kVortelBall, // a spinning wind ball with streaks behind
  kPushWave,   // a crescent of pressed air with ripples
  kVortelDef,  // two wind balls flying out of a ring to both sides
  kParry,      // a blade held across with a spark where the blow meets it
  kLightning,  // a ball of lightning with a forked tail
  kVeylBurst,  // lightning bolts out to both sides of a seal
  kGate,       // an open gate with speed lines rushing through it
  kCount,
};

Sprite SummonIcon(SummonGlyph glyph);

}  // namespace dash::game::art
