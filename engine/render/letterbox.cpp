/*
 * Fits a viewport of fixed aspect into an output and maps output positions into it. Whole pixels
 * are used throughout, and the two bars on an axis may differ by one pixel when the leftover is
 * odd.
 */
#include "engine/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace dash {

Viewport ComputeLetterbox(int output_width, int output_height, float aspect) {
  if (output_width <= 0 || output_height <= 0) return {};
  if (!std::isfinite(aspect) || aspect <= 0.0f) return {0, 0, output_width, output_height};
  int width = output_width;
  int height = output_height;
  // A wider output keeps its height and gets side bars; otherwise it keeps its width. For
  // 1920x1200 at 16:9, 1.6 is below 1.78, so the height becomes 1080 and y is 60.
  if (static_cast<double>(output_width) / output_height > aspect) {
    width = static_cast<int>(std::lround(output_height * static_cast<double>(aspect)));
  } else {
    height = static_cast<int>(std::lround(output_width / static_cast<double>(aspect)));
  }
  // An extreme aspect could round a side to 0; at least one pixel remains.
  width = std::clamp(width, 1, output_width);
  height = std::clamp(height, 1, output_height);
  return {(output_width - width) / 2, (output_height - height) / 2, width, height};
}

ViewportPoint WindowToViewport(const Viewport& viewport, float output_x, float output_y) {
  const float x = output_x - static_cast<float>(viewport.x);
  const float y = output_y - static_cast<float>(viewport.y);
  // The right and bottom edges are exclusive, so a point at x == w already belongs to the bar.
  const bool inside = x >= 0.0f && y >= 0.0f && x < static_cast<float>(viewport.w) &&
                      y < static_cast<float>(viewport.h);
  return {x, y, inside};
}

}  // namespace dash
