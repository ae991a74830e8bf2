#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_types.h"

// Measurements that tell sounds apart without listening to them.
namespace dash::test {

using Samples = std::vector<float>;

inline Samples Slice(const Samples& s, float fromSeconds, float toSeconds) {
  const auto from = std::min(s.size(), static_cast<size_t>(fromSeconds * kSampleRate));
  const auto to = std::min(s.size(), static_cast<size_t>(toSeconds * kSampleRate));
  return Samples(s.begin() + static_cast<long>(from),
                 s.begin() + static_cast<long>(std::max(from, to)));
}

inline float Peak(const Samples& s) {
  float peak = 0;
  for (float x : s) peak = std::max(peak, std::fabs(x));
  return peak;
}

inline double Energy(const Samples& s) {
  double e = 0;
  for (float x : s) e += static_cast<double>(x) * x;
  return e;
}

inline float Rms(const Samples& s) {
  return s.empty() ? 0.0f
                   : static_cast<float>(std::sqrt(Energy(s) / static_cast<double>(s.size())));
}

// The spectrum's RMS frequency from the slope energy: a pure tone of f Hz measures close to f,
// and brighter sounds measure higher.
inline float BrightnessHz(const Samples& s) {
  double slope = 0;
  for (size_t n = 1; n < s.size(); ++n) {
    const double d = static_cast<double>(s[n]) - s[n - 1];
    slope += d * d;
  }
  const double energy = Energy(s);
  if (energy == 0) return 0;
  // For a sine the slope energy is (2 sin(pi f / fs))^2 times the energy.
  const double half = std::sqrt(slope / energy) / 2.0;
  return static_cast<float>(std::asin(std::min(1.0, half)) * kSampleRate / std::numbers::pi);
}

// Cosine similarity of two sounds over their common length: 1 for copies.
inline double Similarity(const Samples& a, const Samples& b) {
  const size_t n = std::min(a.size(), b.size());
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < n; ++i) {
    ab += static_cast<double>(a[i]) * b[i];
    aa += static_cast<double>(a[i]) * a[i];
    bb += static_cast<double>(b[i]) * b[i];
  }
  return aa == 0 || bb == 0 ? 0 : std::fabs(ab) / std::sqrt(aa * bb);
}

// Amplitude of the `hz` component (Goertzel), so a test can tell whether a note is sounding.
inline double ToneLevel(const Samples& s, float hz) {
  const double w = 2.0 * std::numbers::pi * hz / kSampleRate;
  const double coefficient = 2.0 * std::cos(w);
  double previous = 0, beforePrevious = 0;
  for (float x : s) {
    const double current = x + coefficient * previous - beforePrevious;
    beforePrevious = previous;
    previous = current;
  }
  const double power = previous * previous + beforePrevious * beforePrevious -
                       coefficient * previous * beforePrevious;
  return s.empty() ? 0 : 2.0 * std::sqrt(std::max(0.0, power)) / static_cast<double>(s.size());
}

// Share of the energy below `hz` (one-pole low-pass, so only a rough split).
inline double LowShare(const Samples& s, float hz) {
  const float k = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * hz / kSampleRate);
  Samples low(s.size());
  float state = 0;
  for (size_t n = 0; n < s.size(); ++n) low[n] = state += k * (s[n] - state);
  const double total = Energy(s);
  return total == 0 ? 0 : Energy(low) / total;
}

}  // namespace dash::test
