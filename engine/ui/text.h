#pragma once

#include <string>

#include "engine/render/render_types.h"
#include "engine/ui/graphic.h"

namespace dash {

// A line (or lines) of text laid out in its widget's rectangle.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  explicit Text(std::string s, float size = 32) : text(std::move(s)), fontSize(size) {
    raycastTarget = false;
  }

  std::string text;
  float fontSize = 32;  // canvas units
  TextAlign alignment = TextAlign::Center;
  VerticalAlign verticalAlignment = VerticalAlign::Middle;
  bool bold = false;
  // A soft drop shadow keeps light text readable over busy backgrounds.
  Color shadow = Color::Transparent();
  // An outline all round the glyphs keeps text readable over any background, light or dark.
  Color outline = Color::Transparent();

  void DrawGraphic(const UiDrawContext& ctx, const UiRect& rect) override;
};

}  // namespace dash
