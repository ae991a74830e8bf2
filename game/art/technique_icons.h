#pragma once

#include "engine/view/sprite.h"

namespace dash::game::art {

// What a technique button shows.
enum class TechniqueGlyph {
  kFlyingBlade,  // a spinning wind blade
  kBlast,        // a fire bomb
  kBeam,         // a beam reaching both ways
  kDashStrike,   // a spiral dash strike
  kVanishKick,   // a kick out of smoke
  kTeleport,     // a kunai with a blink trail
  kSlowTime,     // an hourglass
  kCount,
};

// A technique button's symbol: light on transparent with a soft dark shadow, about 1 unit across
// and centred, like the interface icons, so it sits on a UiStyle round button (with a side arrow
// beside it). Each glyph is built once; unknown values give the flying blade.
Sprite TechniqueIcon(TechniqueGlyph glyph);

}  // namespace dash::game::art
