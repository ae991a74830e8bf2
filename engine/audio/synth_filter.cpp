#include <cmath>
#include <numbers>

#include "engine/audio/synth.h"
#include "engine/audio/synth_checks.h"

namespace dash::synth {
namespace {

// Smoothing factor of a one-pole low-pass at `cutoffHz` (exact impulse-invariant form).
float OnePoleCoefficient(double cutoffHz) {
  return static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / kSampleRate));
}

}  // namespace

Signal LowPass(Signal signal, float cutoffHz) {
  const float coefficient = OnePoleCoefficient(checks::Cutoff(cutoffHz, "LowPass"));
  float state = 0.0f;
  for (float& sample : signal) {
    state += coefficient * (sample - state);
    sample = state;
  }
  return signal;
}

Signal HighPass(Signal signal, float cutoffHz) {
  // A zero at DC and a pole matched to the cutoff, scaled for unity gain at Nyquist; the simpler
  // "input minus low-pass" form leaves the highs noticeably quieter.
  const double pole =
      std::exp(-2.0 * std::numbers::pi * checks::Cutoff(cutoffHz, "HighPass") / kSampleRate);
  const float feedback = static_cast<float>(pole);
  const float gain = static_cast<float>((1.0 + pole) / 2.0);
  float previousInput = 0.0f;
  float state = 0.0f;
  for (float& sample : signal) {
    state = gain * (sample - previousInput) + feedback * state;
    previousInput = sample;
    sample = state;
  }
  return signal;
}

}  // namespace dash::synth
