#pragma once

#include <string_view>

#include "engine/input/pad_button.h"
#include "engine/render/color.h"

namespace dash {
class RenderBackend;
}

namespace dash::game::art {

// The small pictures of controls on the shortcut badges, drawn straight in output pixels (y
// down), `height` tall and centred on (cx, cy), every colour times `tint`:
// - a pad's face button (A, B, X, Y): a round button in the colour printed on most pads, with its
//   letter;
// - Start and Back: a small dark pill with the word;
// - any other button, and a key: a key cap, a plate with a light rim and the name.
class ControlGlyph {
 public:
  // A pad button; a key cap is at least `minWidth` wide.
  static void Draw(RenderBackend& b, PadButton button, float cx, float cy, float minWidth,
                   float height, Color tint);
  // The key cap, at least `minWidth` wide and as wide as its label needs.
  static void DrawCap(RenderBackend& b, std::string_view label, Color plate, float cx, float cy,
                      float minWidth, float height, Color tint);
  // The colour a pad prints on the button (the dark ink for buttons without one).
  static Color ButtonColor(PadButton button);
};

}  // namespace dash::game::art
