#include "engine/ui/text.h"

#include <algorithm>

#include "engine/render/render_backend.h"

namespace dash {

void Text::DrawGraphic(const UiDrawContext& ctx, const UiRect& rect) {
  if (text.empty()) return;
  Color tint = color * stateTint;
  if (tint.a <= 0) return;
  float x = alignment == TextAlign::Left ? rect.x
            : alignment == TextAlign::Right ? rect.x + rect.w
                                             : rect.x + rect.w / 2;
  float y = verticalAlignment == VerticalAlign::Top      ? rect.y + rect.h
            : verticalAlignment == VerticalAlign::Bottom ? rect.y
                                                          : rect.y + rect.h / 2;
  FontWeight weight = bold ? FontWeight::Bold : FontWeight::Regular;
  const float size =
      ctx.textScale == 1 ? fontSize : DrawnFontSize(ctx.backend, ctx.textScale, rect);
  float px = size * ctx.scale;
  const Color fade{1, 1, 1, tint.a};
  TextStyle style;
  style.fill = tint;
  // The ring is about a tenth of the size wide (at least one pixel).
  style.outline = outline * fade;
  style.outlineWidth = std::max(1.0f, px * 0.07f);
  style.shadow = shadow * fade;
  style.shadowOffset = std::max(1.0f, px * 0.06f);
  ctx.backend.DrawStyledText(text, ctx.X(x), ctx.Y(y), px, style, alignment, verticalAlignment,
                             weight);
}

float Text::DrawnFontSize(RenderBackend& measure, float textScale, const UiRect& box) const {
  if (textScale <= 1 || text.empty()) return fontSize;
  const FitFor key{&measure, text, fontSize, bold, textScale, box.w, box.h};
  if (fittedFor_ == key) return fittedSize_;
  const FontWeight weight = bold ? FontWeight::Bold : FontWeight::Regular;
  // Glyphs do not grow exactly in proportion, so the size is checked where it lands and brought
  // down again until it fits (twice is plenty); never below the text's own size.
  float size = fontSize * textScale;
  for (int i = 0; i < 3; ++i) {
    const TextSize m = measure.MeasureText(text, size, weight);
    float k = 1;
    if (m.width > box.w && m.width > 0) k = std::min(k, box.w / m.width);
    if (m.height > box.h && m.height > 0) k = std::min(k, box.h / m.height);
    if (k >= 1) break;
    size *= k * 0.995f;
  }
  fittedFor_ = key;
  fittedSize_ = std::max(size, fontSize);
  return fittedSize_;
}

}  // namespace dash
