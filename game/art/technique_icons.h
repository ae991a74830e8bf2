#pragma once

#include <functional>

#include "engine/render/color.h"
#include "engine/view/sprite.h"

namespace dash {
class MeshBuilder;
}  // namespace dash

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

// The colours a glyph's shape is drawn with; the shadow pass draws all of them as the shadow.
struct GlyphInks {
  Color main;
  Color accent;  // a pale tint of the technique's colour
  Color spark;   // a second, warmer tint
  Color shade;   // a darker cream for volume
};
// A technique button symbol in the same style from a shape drawn in a unit square about the origin.
Sprite MakeTechniqueGlyph(const std::function<void(MeshBuilder&, const GlyphInks&)>& shape,
                          Color accent, Color spark);

}  // namespace dash::game::art
