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

  // The size this text is drawn at in `box` (canvas units): fontSize times `textScale`, as far as
  // the text stays inside the box, and never below fontSize. `measure` lays text out at one
  // pixel per canvas unit.
  float DrawnFontSize(RenderBackend& measure, float textScale, const UiRect& box) const;

 private:
  // The last size worked out, for as long as the text, its look, its box and the font that
  // measured it stay the same.
  struct FitFor {
    const RenderBackend* measure = nullptr;
    std::string text;
    float fontSize = 0;
    bool bold = false;
    float textScale = 0, boxW = 0, boxH = 0;
    bool operator==(const FitFor&) const = default;
  };
  mutable FitFor fittedFor_;
  mutable float fittedSize_ = 0;
};

}  // namespace dash
