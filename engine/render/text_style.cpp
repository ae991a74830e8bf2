/*
 * Lists the copies of a text that a style asks for, at most 8 + 1 + 1 = 10, which just fills the
 * array.
 */
#include "engine/render/text_style.h"

namespace dash {

TextStyle::Passes TextStyle::Layers() const {
  Passes out;
  if (outline.a > 0) {
    const float r = outlineWidth;
    for (int i = 0; i < 8; ++i) {
      // Clockwise from the top: i = 0 gives (0, -r), 1 gives (r, -r), 2 gives (r, 0).
      const float dx = (i == 0 || i == 4) ? 0 : (i < 4 ? r : -r);
      const float dy = (i == 2 || i == 6) ? 0 : (i < 2 || i > 6 ? -r : r);
      out.pass[out.count++] = {dx, dy, outline};
    }
  }
  if (shadow.a > 0) out.pass[out.count++] = {shadowOffset, shadowOffset, shadow};
  out.pass[out.count++] = {0, 0, fill};
  return out;
}

}  // namespace dash
