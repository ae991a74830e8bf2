#pragma once

#include <array>

#include "engine/render/color.h"

namespace dash {

// How a line of interface text is dressed: a ring of eight offset copies in the outline colour
// keeps it readable over any background, a soft drop shadow over busy ones, then the fill.
struct TextStyle {
  Color fill = Color::White();
  Color outline = Color::Transparent();
  float outlineWidth = 0;  // pixels
  Color shadow = Color::Transparent();
  float shadowOffset = 0;  // pixels, right and down

  struct Pass {
    float dx = 0;
    float dy = 0;
    Color color;
  };
  struct Passes {
    std::array<Pass, 10> pass;
    int count = 0;
  };
  // The copies to draw, back to front; a transparent outline or shadow adds none.
  Passes Layers() const;
};

}  // namespace dash
