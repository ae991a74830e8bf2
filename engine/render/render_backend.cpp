/*
 * Supplies the default for styled text: each pass of the style goes through the virtual DoDrawText
 * with its own offset and colour, later passes over earlier ones.
 */
#include "engine/render/render_backend.h"

namespace dash {

void RenderBackend::DoDrawStyledText(std::string_view utf8, float x, float y, float pixel_size,
                                     const TextStyle& style, TextAlign align,
                                     VerticalAlign vertical, FontWeight weight) {
  const TextStyle::Passes layers = style.Layers();
  for (int i = 0; i < layers.count; ++i) {
    const TextStyle::Pass& pass = layers.pass[i];
    DoDrawText(utf8, x + pass.dx, y + pass.dy, pixel_size, pass.color, align, vertical, weight);
  }
}

}  // namespace dash
