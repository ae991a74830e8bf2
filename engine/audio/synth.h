#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

// Sound-effect and music authoring at kSampleRate. Every function returns a new signal (inputs
// are taken by value, so pass with std::move to reuse the buffer) and is deterministic: noise
// comes from the seed alone. Arguments that make no sense (negative durations, frequencies at or
// above Nyquist, NaN) throw std::invalid_argument naming the function and the value.
namespace dash::synth {

using Signal = std::vector<float>;

// Upper bound so a unit slip or a garbage duration fails loudly instead of allocating gigabytes.
inline constexpr float kMaxSeconds = 600.0f;

// Frames in `seconds` at kSampleRate, rounded to nearest.
int FramesFor(float seconds);
Signal Silence(float seconds);

// ---- Oscillators ----------------------------------------------------------------------------

enum class Waveform { kSine, kSquare, kSaw, kTriangle };
enum class Sweep { kLinear, kExponential };

// All waveforms start at phase 0 (sine, saw and triangle start at 0 and rise). Square and saw
// are band-limited at their edges, so high pitches alias far less than naive ones.
struct Tone {
  Waveform waveform = Waveform::kSine;
  float startHz = 440.0f;
  float endHz = 0.0f;            // 0 holds startHz
  Sweep sweep = Sweep::kLinear;  // exponential sounds even per octave, linear per Hz
  float seconds = 0.1f;
  float amplitude = 1.0f;
  float dutyCycle = 0.5f;  // square only, in (0, 1)
};
Signal Oscillator(const Tone& tone);

// ---- Noise ----------------------------------------------------------------------------------

// Uniform in [-1, 1).
Signal WhiteNoise(float seconds, std::uint32_t seed);
// White noise through a one-pole low-pass and, when highPassHz > 0, a high-pass, rescaled to a
// peak of 1 since filtering loses level.
Signal FilteredNoise(float seconds, std::uint32_t seed, float lowPassHz, float highPassHz = 0.0f);

// Karplus-Strong plucked string: a noise burst recirculating through an averaging delay line.
// Damping in (0, 1]: lower dies faster and sounds duller. Pitch is rounded to a whole-sample
// period, so very high notes are slightly off.
Signal Pluck(float hz, float seconds, std::uint32_t seed, float damping = 0.996f);

// ---- Envelopes ------------------------------------------------------------------------------

// Times in seconds. Attack rises from 0 to 1, decay falls to `sustain`, and the release ramps
// whatever level was reached down to exactly 0 on the last sample. A signal shorter than the
// stages is cut short in the same order; release 0 leaves the end as it is.
struct Adsr {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.6f;
  float release = 0.05f;
};
Signal ApplyAdsr(Signal signal, const Adsr& envelope);

// Starts at 1 and falls exponentially with the given time constant, shifted and scaled so it
// reaches exactly 0 on the last sample instead of ending with a click.
Signal ApplyDecay(Signal signal, float timeConstantSeconds);

// ---- Filters --------------------------------------------------------------------------------

// One-pole filters (6 dB per octave); cutoff in (0, Nyquist].
Signal LowPass(Signal signal, float cutoffHz);
Signal HighPass(Signal signal, float cutoffHz);

// ---- Arranging ------------------------------------------------------------------------------

Signal Gain(Signal signal, float gain);
// Scales so the largest magnitude equals `peak`; silence stays silence.
Signal Normalise(Signal signal, float peak = 1.0f);
// Sums layers sample by sample; the result is as long as the longest.
Signal Mix(std::initializer_list<Signal> layers);
Signal Mix(const std::vector<Signal>& layers);
Signal Concat(std::initializer_list<Signal> parts);
Signal Concat(const std::vector<Signal>& parts);
// Adds `layer` scaled by `gain` starting at `atSeconds`, growing `base` if the layer runs past it.
Signal Overlay(Signal base, const Signal& layer, float atSeconds, float gain = 1.0f);
// Prepends `seconds` of silence.
Signal Delay(Signal signal, float seconds);
// Adds `repeats` copies, each `delaySeconds` after the previous and `feedback` times as loud;
// the signal grows to hold the last one.
Signal Echo(Signal signal, float delaySeconds, float feedback, int repeats);
// Cuts to exactly `loopSeconds`, adding whatever ran past the end (note tails, echoes) back onto
// the start so the clip loops without a seam. Shorter signals are padded with silence.
Signal FoldIntoLoop(Signal signal, float loopSeconds);

// Wraps a finished signal as a playable clip; samples outside [-1, 1] are clamped, so Normalise
// first if the layers may have summed past full scale.
std::shared_ptr<const AudioClip> ToClip(std::string name, Signal signal);

}  // namespace dash::synth
