#pragma once

#include "engine/view/sprite.h"

namespace dash::game::art {

// Technique button symbols of the stances, guards, beams and guardians, in the look of
// TechniqueIcon.
enum class GuardGlyph {
  kTenrixEye,       // an open eye with speed lines streaming from it
  kSkarnGuard,      // a ring of guard with lightning forking out to both sides
  kFreezeBeam,      // a beam with an ice crystal on it
  kGuardian,        // a tall guardian's helmeted head and shoulders
  kGuardianStrike,  // a great fist striking out of a square of force
  kStoneShard,      // a spinning stone shard with a trail
  kAmberRing,       // a ring of light with rays out to both sides
  kCount,
};

Sprite GuardIcon(GuardGlyph glyph);

}  // namespace dash::game::art
