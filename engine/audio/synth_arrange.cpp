/*
 * Builds, joins, shifts and folds signals with plain arithmetic on frame indices. Seconds go
 * through checks::Frames and gains through checks::Finite before a sample is written, so a bad
 * argument throws early. The two overloads of Mix and of Concat meet in one span helper each,
 * while Overlay and Echo share AddInto. Sums are not limited here, so layered signals can pass
 * full scale until Normalise brings them down.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/audio/synth.h"
#include "engine/audio/synth_checks.h"

namespace dash::synth {
namespace {

// Starts from zeros as long as the longest layer, so shorter layers simply stop contributing at
// their end. No layers at all gives an empty signal.
Signal MixAll(std::span<const Signal> layers) {
  std::size_t longest = 0;
  for (const Signal& layer : layers) longest = std::max(longest, layer.size());
  Signal out(longest, 0.0f);
  for (const Signal& layer : layers) {
    for (std::size_t n = 0; n < layer.size(); ++n) out[n] += layer[n];
  }
  return out;
}

Signal ConcatAll(std::span<const Signal> parts) {
  std::size_t total = 0;
  for (const Signal& part : parts) total += part.size();
  Signal out;
  out.reserve(total);
  for (const Signal& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// `layer` must not be `base` itself: growing the base would then lengthen the layer too, and the
// loop would write past the end. Any gap between the old end and `offset` is filled with zeros.
void AddInto(Signal& base, const Signal& layer, std::size_t offset, float gain) {
  if (base.size() < offset + layer.size()) base.resize(offset + layer.size(), 0.0f);
  for (std::size_t n = 0; n < layer.size(); ++n) base[offset + n] += gain * layer[n];
}

}  // namespace

int FramesFor(float seconds) { return checks::Frames(seconds, "FramesFor"); }

Signal Silence(float seconds) { return Signal(checks::Frames(seconds, "Silence"), 0.0f); }

Signal Gain(Signal signal, float gain) {
  checks::Finite(gain, "Gain", "gain");
  for (float& sample : signal) sample *= gain;
  return signal;
}

Signal Normalise(Signal signal, float peak) {
  checks::InRange(peak, 0.0f, 1.0f, "Normalise", "peak");
  float loudest = 0.0f;
  for (float sample : signal) loudest = std::max(loudest, std::fabs(sample));
  // Silence has no factor that reaches the peak, and dividing by 0 would hand Gain a value that it
  // rejects.
  if (loudest == 0.0f) return signal;
  // With a loudest sample of 0.25 and a peak of 1, the gain is 4.
  return Gain(std::move(signal), peak / loudest);
}

Signal Mix(std::initializer_list<Signal> layers) { return MixAll({layers.begin(), layers.size()}); }
Signal Mix(const std::vector<Signal>& layers) { return MixAll(layers); }
Signal Concat(std::initializer_list<Signal> parts) {
  return ConcatAll({parts.begin(), parts.size()});
}
Signal Concat(const std::vector<Signal>& parts) { return ConcatAll(parts); }

Signal Overlay(Signal base, const Signal& layer, float atSeconds, float gain) {
  // An offset past the end of `base` leaves silence between the two, and even an empty layer
  // lengthens `base` up to the offset.
  const int offset = checks::Frames(atSeconds, "Overlay", "atSeconds");
  AddInto(base, layer, offset, checks::Finite(gain, "Overlay", "gain"));
  return base;
}

Signal Delay(Signal signal, float seconds) {
  signal.insert(signal.begin(), checks::Frames(seconds, "Delay"), 0.0f);
  return signal;
}

Signal Echo(Signal signal, float delaySeconds, float feedback, int repeats) {
  constexpr const char* kName = "Echo";
  constexpr int kMaxRepeats = 64;
  const int delayFrames = checks::Frames(delaySeconds, kName, "delaySeconds");
  checks::InRange(feedback, -1.0f, 1.0f, kName, "feedback");
  checks::InRange(static_cast<float>(repeats), 0.0f, kMaxRepeats, kName, "repeats");
  // A delay that rounds to 0 frames would stack the copies on the original and only change its
  // loudness, so the signal is returned as it is.
  if (delayFrames == 0 || repeats == 0) return signal;
  // The final length is checked before any copy is added, so too many repeats throw instead of
  // growing the buffer. A 1 s signal with 4 repeats 0.5 s apart needs 3 s.
  const double echoedSeconds =
      (static_cast<double>(signal.size()) + static_cast<double>(repeats) * delayFrames) /
      kSampleRate;
  checks::Frames(static_cast<float>(echoedSeconds), kName, "echoed length in seconds");

  // Each repeat adds this untouched copy; adding `signal` would echo the earlier echoes again and
  // break AddInto's rule against aliasing.
  const Signal dry = signal;
  float level = 1.0f;
  for (int repeat = 1; repeat <= repeats; ++repeat) {
    // Feedback 0.5 gives levels 0.5, 0.25, 0.125; a negative feedback flips the sign on every
    // other repeat.
    level *= feedback;
    AddInto(signal, dry, static_cast<std::size_t>(repeat) * delayFrames, level);
  }
  return signal;
}

Signal FoldIntoLoop(Signal signal, float loopSeconds) {
  const int loopFrames = checks::Frames(loopSeconds, "FoldIntoLoop", "loopSeconds");
  // A length of 0 would make the modulo below divide by zero.
  if (loopFrames == 0) {
    throw std::invalid_argument(
        "synth::FoldIntoLoop: loopSeconds must be at least one sample, got " +
        std::to_string(loopSeconds));
  }
  const std::size_t length = static_cast<std::size_t>(loopFrames);
  // With a length of 4, samples 4 to 9 land on 0, 1, 2, 3, 0, 1, so a tail longer than the loop
  // wraps more than once. Only samples before `length` are written, so the tail being read stays
  // unchanged.
  for (std::size_t n = length; n < signal.size(); ++n) signal[n % length] += signal[n];
  signal.resize(length, 0.0f);
  return signal;
}

std::shared_ptr<const AudioClip> ToClip(std::string name, Signal signal) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(signal), kSampleRate);
}

}  // namespace dash::synth
