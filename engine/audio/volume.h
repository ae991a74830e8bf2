#pragma once

#include <algorithm>
#include <cmath>

namespace dash {

// Every device agrees on what a volume means: [0, 1], with NaN treated as mute.
inline float ClampVolume(float volume) {
  return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace dash
