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
  const float size = ctx.textScale == 1 ? fontSize : DrawnFontSize(ctx.backend, ctx.textScale, rect);
  float px = size * ctx.scale;
  if (outline.a > 0) {
    // Eight offset copies make a ring about a tenth of the size wide (at least one pixel).
    const float r = std::max(1.0f, px * 0.07f);
    const Color ring = outline * Color{1, 1, 1, tint.a};
    for (int i = 0; i < 8; ++i) {
      const float dx = (i == 0 || i == 4) ? 0 : (i < 4 ? r : -r);
      const float dy = (i == 2 || i == 6) ? 0 : (i < 2 || i > 6 ? -r : r);
      ctx.backend.DrawText(text, ctx.X(x) + dx, ctx.Y(y) + dy, px, ring, alignment,
                           verticalAlignment, weight);
    }
  }
  if (shadow.a > 0) {
    float off = std::max(1.0f, px * 0.06f);
    ctx.backend.DrawText(text, ctx.X(x) + off, ctx.Y(y) + off, px, shadow * Color{1, 1, 1, tint.a},
                         alignment, verticalAlignment, weight);
  }
  ctx.backend.DrawText(text, ctx.X(x), ctx.Y(y), px, tint, alignment, verticalAlignment, weight);
}

float Text::DrawnFontSize(RenderBackend& measure, float textScale, const UiRect& box) const {
  if (textScale <= 1 || text.empty()) return fontSize;
  if (measured_.text != text || measured_.fontSize != fontSize || measured_.bold != bold) {
    const TextSize m =
        measure.MeasureText(text, fontSize, bold ? FontWeight::Bold : FontWeight::Regular);
    measured_ = {text, fontSize, bold, m.width, m.height};
  }
  float k = textScale;
  if (measured_.w > 0) k = std::min(k, box.w / measured_.w);
  if (measured_.h > 0) k = std::min(k, box.h / measured_.h);
  return fontSize * std::max(k, 1.0f);
}

}  // namespace dash
