#include "engine/ui/text.h"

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
  float px = fontSize * ctx.scale;
  if (shadow.a > 0) {
    float off = std::max(1.0f, px * 0.06f);
    ctx.backend.DrawText(text, ctx.X(x) + off, ctx.Y(y) + off, px, shadow * Color{1, 1, 1, tint.a},
                         alignment, verticalAlignment, weight);
  }
  ctx.backend.DrawText(text, ctx.X(x), ctx.Y(y), px, tint, alignment, verticalAlignment, weight);
}

}  // namespace dash
