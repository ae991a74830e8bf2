#include <cmath>
#include <numbers>

#include "engine/audio/synth.h"
#include "engine/audio/synth_checks.h"

namespace dash::synth {
namespace {

// Polynomial band-limited step: smooths a waveform's jump over the one sample on each side of
// it, which removes most of the aliasing a naive square or saw makes.
double PolyBlep(double phase, double phaseStep) {
  if (phase < phaseStep) {
    const double t = phase / phaseStep;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - phaseStep) {
    const double t = (phase - 1.0) / phaseStep;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

double WaveAt(Waveform waveform, double phase, double phaseStep, double dutyCycle) {
  switch (waveform) {
    case Waveform::kSine:
      return std::sin(2.0 * std::numbers::pi * phase);
    case Waveform::kSquare: {
      const double naive = phase < dutyCycle ? 1.0 : -1.0;
      return naive + PolyBlep(phase, phaseStep) - PolyBlep(Wrap(phase - dutyCycle), phaseStep);
    }
    case Waveform::kSaw: {
      // Shifted half a cycle so it starts at 0 like the sine; the jump sits mid-cycle.
      const double shifted = Wrap(phase + 0.5);
      return 2.0 * shifted - 1.0 - PolyBlep(shifted, phaseStep);
    }
    case Waveform::kTriangle:
      return 4.0 * std::fabs(Wrap(phase + 0.75) - 0.5) - 1.0;
  }
  return 0.0;
}

}  // namespace

Signal Oscillator(const Tone& tone) {
  constexpr const char* kName = "Oscillator";
  const int frames = checks::Frames(tone.seconds, kName);
  const double startHz = checks::Pitch(tone.startHz, kName, "startHz");
  const double endHz = tone.endHz == 0.0f ? startHz : checks::Pitch(tone.endHz, kName, "endHz");
  const double amplitude = checks::Finite(tone.amplitude, kName, "amplitude");
  const double dutyCycle =
      checks::InRange(tone.dutyCycle, 0.0f, 1.0f, kName, "dutyCycle", checks::Bounds::kOpen);

  Signal out(frames);
  // The sweep reaches endHz exactly on the last sample.
  const double steps = frames > 1 ? frames - 1 : 1;
  const double linearStepHz = (endHz - startHz) / steps;
  const double exponentialRatio = std::pow(endHz / startHz, 1.0 / steps);
  double hz = startHz;
  double phase = 0.0;
  for (int n = 0; n < frames; ++n) {
    const double phaseStep = hz / kSampleRate;
    out[n] = static_cast<float>(amplitude * WaveAt(tone.waveform, phase, phaseStep, dutyCycle));
    phase = Wrap(phase + phaseStep);
    hz = tone.sweep == Sweep::kLinear ? startHz + linearStepHz * (n + 1) : hz * exponentialRatio;
  }
  return out;
}

}  // namespace dash::synth
