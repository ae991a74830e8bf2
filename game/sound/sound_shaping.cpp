#include "game/sound/sound_shaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/noise_random.h"

namespace dash::game::sound {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A uniform draw in [0, 1) from the synth's noise source.
float Unit(synth::NoiseRandom& random) { return 0.5f * (random.NextBipolar() + 1.0f); }

}  // namespace

Signal Multiply(Signal signal, const Signal& by) {
  signal.resize(std::min(signal.size(), by.size()));
  for (size_t n = 0; n < signal.size(); ++n) signal[n] *= by[n];
  return signal;
}

Signal SweptLowPass(Signal signal, float startHz, float endHz, int poles) {
  if (signal.empty()) return signal;
  // The cutoff moves slowly next to the sample rate, so refreshing it every few samples is
  // inaudible and saves two exponentials per sample.
  constexpr size_t kRefresh = 16;
  const double last = static_cast<double>(std::max<size_t>(signal.size() - 1, 1));
  const double ratio = std::log(static_cast<double>(endHz) / startHz);
  std::vector<float> state(static_cast<size_t>(std::max(poles, 1)), 0.0f);
  float k = 0.0f;
  for (size_t n = 0; n < signal.size(); ++n) {
    if (n % kRefresh == 0) {
      const double hz = startHz * std::exp(ratio * (static_cast<double>(n) / last));
      k = static_cast<float>(1.0 - std::exp(-kTwoPi * hz / kSampleRate));
    }
    float x = signal[n];
    for (float& s : state) {
      s += k * (x - s);
      x = s;
    }
    signal[n] = x;
  }
  return signal;
}

Signal Tremolo(Signal signal, float rateHz, float depth) {
  for (size_t n = 0; n < signal.size(); ++n) {
    const double phase = kTwoPi * rateHz * static_cast<double>(n) / kSampleRate;
    signal[n] *= 1.0f - depth * 0.5f * static_cast<float>(1.0 - std::cos(phase));
  }
  return signal;
}

Signal Saturate(Signal signal, float drive) {
  // Measured against the peak, so the same drive bends any input by the same amount.
  signal = synth::Normalise(std::move(signal));
  for (float& sample : signal) {
    // A rational tanh (within 2 % up to |x| = 3, where it reaches 1): std::tanh costs as much
    // as the rest of the music put together.
    const float x = std::clamp(drive * sample, -3.0f, 3.0f);
    sample = x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
  }
  return signal;
}

Signal FadeEdges(Signal signal, float inSeconds, float outSeconds) {
  const size_t size = signal.size();
  const size_t in = std::min(size, static_cast<size_t>(synth::FramesFor(inSeconds)));
  const size_t out = std::min(size, static_cast<size_t>(synth::FramesFor(outSeconds)));
  for (size_t n = 0; n < in; ++n) signal[n] *= static_cast<float>(n) / static_cast<float>(in);
  for (size_t n = 0; n < out; ++n) {
    signal[size - 1 - n] *= static_cast<float>(n) / static_cast<float>(out);
  }
  return signal;
}

Signal Finish(Signal signal, float peak) {
  return synth::Normalise(FadeEdges(std::move(signal)), peak);
}

float Loudness(const Signal& signal) {
  const size_t window = static_cast<size_t>(synth::FramesFor(0.05f));
  const size_t hop = window / 5;
  if (signal.empty()) return 0.0f;
  double loudest = 0.0;
  for (size_t start = 0;; start += hop) {
    const size_t end = std::min(signal.size(), start + window);
    double energy = 0.0;
    for (size_t n = start; n < end; ++n) energy += static_cast<double>(signal[n]) * signal[n];
    loudest = std::max(loudest, energy / static_cast<double>(window));
    if (end == signal.size()) break;
  }
  return static_cast<float>(std::sqrt(loudest));
}

Signal LimitLoudness(Signal signal, float ceiling) {
  const float loudness = Loudness(signal);
  if (loudness <= ceiling) return signal;
  return synth::Gain(std::move(signal), ceiling / loudness);
}

Signal VoiceTone(const Voice& voice) {
  Signal out(static_cast<size_t>(synth::FramesFor(voice.seconds)));
  // The vibrato's sine turns by rotation instead of a library call per sample.
  const double turn = kTwoPi * voice.vibratoHz / kSampleRate;
  const double turnCos = std::cos(turn), turnSin = std::sin(turn);
  double vibratoSin = 0.0, vibratoCos = 1.0;
  const double easeFrames = 0.15 * kSampleRate;
  double phase = 0.0;
  for (size_t n = 0; n < out.size(); ++n) {
    // The vibrato eases in, as a player's does after the note has settled.
    const double ease = std::min(1.0, static_cast<double>(n) / easeFrames);
    const double hz = voice.hz * (1.0 + ease * voice.vibratoDepth * vibratoSin);
    phase += kTwoPi * hz / kSampleRate;
    if (phase > kTwoPi) phase -= kTwoPi;
    const double s = std::sin(phase), c = std::cos(phase);
    // sin 2x = 2 sin x cos x, sin 3x = 3 sin x - 4 sin^3 x.
    out[n] = static_cast<float>(s + voice.second * 2.0 * s * c +
                                voice.third * (3.0 * s - 4.0 * s * s * s));
    const double nextSin = vibratoSin * turnCos + vibratoCos * turnSin;
    vibratoCos = vibratoCos * turnCos - vibratoSin * turnSin;
    vibratoSin = nextSin;
  }
  return out;
}

Signal Bell(float hz, float seconds, std::initializer_list<Partial> partials) {
  Signal out(static_cast<size_t>(synth::FramesFor(seconds)), 0.0f);
  if (out.empty()) return out;
  const double lastFrame = static_cast<double>(out.size() - 1);
  for (const Partial& p : partials) {
    // A rotating phasor for the sine and a running product for the decay, which like
    // synth::ApplyDecay is shifted to reach exactly zero on the last sample.
    const double turn = kTwoPi * hz * p.ratio / kSampleRate;
    const double turnCos = std::cos(turn), turnSin = std::sin(turn);
    const double perSample = std::exp(-1.0 / (static_cast<double>(p.decaySeconds) * kSampleRate));
    const double floor = std::pow(perSample, lastFrame);
    const double scale = p.level / (1.0 - floor);
    double sine = 0.0, cosine = 1.0, curve = 1.0;
    for (float& sample : out) {
      sample += static_cast<float>(sine * (curve - floor) * scale);
      const double nextSine = sine * turnCos + cosine * turnSin;
      cosine = cosine * turnCos - sine * turnSin;
      sine = nextSine;
      curve *= perSample;
    }
  }
  out.back() = 0.0f;
  return out;
}

Signal Crackle(float seconds, float perSecond, std::uint32_t seed, float lowPassHz) {
  Signal out = synth::Silence(seconds);
  synth::NoiseRandom random(seed);
  const int count = static_cast<int>(std::lround(seconds * perSecond));
  for (int i = 0; i < count; ++i) {
    const float at = Unit(random) * seconds;
    const float level = 0.2f + 0.8f * Unit(random) * Unit(random);
    const float length = 0.002f + 0.006f * Unit(random);
    Signal snap = synth::ApplyDecay(
        synth::WhiteNoise(length, seed + 1000u + static_cast<std::uint32_t>(i)), length / 3.0f);
    out = synth::Overlay(std::move(out), snap, at, level);
  }
  out.resize(static_cast<size_t>(synth::FramesFor(seconds)), 0.0f);
  return synth::LowPass(std::move(out), lowPassHz);
}

Signal Bubbles(float seconds, int count, std::uint32_t seed, float lowHz, float highHz) {
  Signal out = synth::Silence(seconds);
  synth::NoiseRandom random(seed);
  for (int i = 0; i < count; ++i) {
    const float length = 0.025f + 0.04f * Unit(random);
    const float at = Unit(random) * std::max(0.0f, seconds - length);
    const float hz = lowHz * std::pow(highHz / lowHz, Unit(random));
    const float level = 0.4f + 0.6f * Unit(random);
    // A bubble's pitch rises as it closes; that upward chirp is what makes it "bloop".
    Signal chirp = synth::Oscillator({.waveform = synth::Waveform::kSine,
                                      .startHz = hz,
                                      .endHz = hz * 1.8f,
                                      .sweep = synth::Sweep::kExponential,
                                      .seconds = length});
    chirp = synth::ApplyAdsr(
        std::move(chirp),
        {.attack = 0.003f, .decay = length - 0.003f, .sustain = 0.0f, .release = 0.0f});
    out = synth::Overlay(std::move(out), chirp, at, level);
  }
  return out;
}

Signal RandomGate(float seconds, std::uint32_t seed, float floor) {
  Signal out(static_cast<size_t>(synth::FramesFor(seconds)));
  synth::NoiseRandom random(seed);
  size_t n = 0;
  while (n < out.size()) {
    const size_t run = static_cast<size_t>(synth::FramesFor(0.005f + 0.02f * Unit(random)));
    const float level = floor + (1.0f - floor) * Unit(random);
    for (size_t end = std::min(out.size(), n + std::max<size_t>(run, 1)); n < end; ++n) {
      out[n] = level;
    }
  }
  // Rounds the steps' corners so the gate itself does not click.
  return synth::LowPass(std::move(out), 400.0f);
}

float NoteHz(int midiNote) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

}  // namespace dash::game::sound
