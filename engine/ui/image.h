#pragma once

#include "engine/ui/graphic.h"
#include "engine/view/sprite.h"

namespace dash {

// A picture (or a plain coloured rectangle when it has none), optionally partly filled: the
// cooldown wipes, health bars and loading bars.
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Sprite sprite;
  Sprite overrideSprite;  // shown instead of `sprite` while set
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;  // 0..1, for Filled
  bool preserveAspect = true;
  // Horizontal: fill from the left (true) or right; vertical: from the bottom (true) or top;
  // radial: clockwise from the top (true) or counter-clockwise.
  bool fillFromStart = true;
  // Radial wipes reach the rectangle's corners, or only its inscribed ellipse (round buttons).
  bool radialRound = false;

  const Sprite& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  void DrawGraphic(const UiDrawContext& ctx, const UiRect& rect) override;
};

}  // namespace dash
