/*
 * Blends two colours channel by channel, alpha included, and turns a float channel into a byte.
 */
#include "engine/render/color.h"

#include <algorithm>
#include <cmath>

namespace dash {

Color Color::Lerp(Color from, Color to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

std::uint8_t Color::ToByte(float channel) {
  if (!(channel > 0.0f)) return 0;  // also catches NaN
  if (channel >= 1.0f) return 255;
  // Rounds to the nearest step: 0.5 * 255 is 127.5 and becomes 128.
  return static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

}  // namespace dash
