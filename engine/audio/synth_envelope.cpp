/*
 * Multiplies a signal by a level curve without changing its length. ApplyAdsr uses straight ramps
 * and places the release by counting back from the end, while ApplyDecay bends an exponential so
 * that it lands on 0. Both accept an empty signal and return it empty.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/synth.h"
#include "engine/audio/synth_checks.h"

namespace dash::synth {

Signal ApplyAdsr(Signal signal, const Adsr& envelope) {
  constexpr const char* kName = "ApplyAdsr";
  const int attackFrames = checks::Frames(envelope.attack, kName, "attack");
  const int decayFrames = checks::Frames(envelope.decay, kName, "decay");
  const int releaseFrames = checks::Frames(envelope.release, kName, "release");
  const float sustain = checks::InRange(envelope.sustain, 0.0f, 1.0f, kName, "sustain");

  const int frames = static_cast<int>(signal.size());
  // A 100-frame signal with a 30-frame release starts it at frame 70, even if attack or decay is
  // still running there.
  const int releaseStart = std::max(0, frames - releaseFrames);
  // With 10 attack frames, 20 decay frames and sustain 0.5, frame 5 gives 0.5, frame 20 gives 0.75
  // and frame 30 onwards 0.5. A stage of 0 frames is never entered, so it never divides by zero.
  auto levelBeforeRelease = [&](int n) {
    if (n < attackFrames) return static_cast<float>(n) / attackFrames;
    const int intoDecay = n - attackFrames;
    if (intoDecay < decayFrames) {
      return 1.0f - (1.0f - sustain) * static_cast<float>(intoDecay) / decayFrames;
    }
    return sustain;
  };

  for (int n = 0; n < releaseStart; ++n) signal[n] *= levelBeforeRelease(n);
  const int releaseLength = frames - releaseStart;
  if (releaseLength > 0) {
    // Starting from the level reached avoids a jump: 0.6 over 5 frames gives 0.6, 0.45, 0.3, 0.15,
    // 0.
    const float startLevel = levelBeforeRelease(releaseStart);
    // Counts down to 0 on the last sample; a one-sample release is that 0.
    const float span = releaseLength > 1 ? static_cast<float>(releaseLength - 1) : 1.0f;
    for (int k = 0; k < releaseLength; ++k) {
      const float remaining = static_cast<float>(releaseLength - 1 - k) / span;
      signal[releaseStart + k] *= startLevel * remaining;
    }
  }
  return signal;
}

Signal ApplyDecay(Signal signal, float timeConstantSeconds) {
  checks::InRange(timeConstantSeconds, 0.0f, kMaxSeconds, "ApplyDecay", "timeConstantSeconds",
                  checks::Bounds::kLowOpen);
  const int frames = static_cast<int>(signal.size());
  if (frames == 0) return signal;
  const double perSample =
      std::exp(-1.0 / (static_cast<double>(timeConstantSeconds) * kSampleRate));
  // This is the plain exponential's value on the last sample. If it is 0.2, the scale is 1.25, so
  // 1 stays 1, 0.6 becomes 0.5 and 0.2 becomes 0.
  const double floor = std::pow(perSample, frames - 1);
  // A single frame has a floor of 1, and the zero scale avoids dividing by zero.
  const double scale = floor < 1.0 ? 1.0 / (1.0 - floor) : 0.0;
  double curve = 1.0;
  for (int n = 0; n < frames; ++n) {
    signal[n] *= static_cast<float>(std::max(0.0, (curve - floor) * scale));
    curve *= perSample;
  }
  // Repeated multiplication can drift slightly from std::pow, so the last sample is set to 0
  // outright.
  signal[frames - 1] = 0.0f;
  return signal;
}

}  // namespace dash::synth
