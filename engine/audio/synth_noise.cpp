/*
 * Produces seeded noise, either raw, filtered or recirculated as a plucked string. Each generator
 * builds its own NoiseRandom from the seed, so calls share no state. FilteredNoise chains
 * WhiteNoise, LowPass, an optional HighPass and Normalise, moving one buffer along.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/noise_random.h"
#include "engine/audio/synth.h"
#include "engine/audio/synth_checks.h"

namespace dash::synth {

Signal WhiteNoise(float seconds, std::uint32_t seed) {
  Signal out(checks::Frames(seconds, "WhiteNoise"));
  NoiseRandom random(seed);
  for (float& sample : out) sample = random.NextBipolar();
  return out;
}

Signal FilteredNoise(float seconds, std::uint32_t seed, float lowPassHz, float highPassHz) {
  // Checking both cutoffs first makes an error name FilteredNoise, not the filter it calls, and
  // comes before any noise is generated. Only exactly 0 skips the high-pass; a negative cutoff
  // throws.
  checks::Cutoff(lowPassHz, "FilteredNoise");
  if (highPassHz != 0.0f) checks::Cutoff(highPassHz, "FilteredNoise");
  Signal out = LowPass(WhiteNoise(seconds, seed), lowPassHz);
  if (highPassHz != 0.0f) out = HighPass(std::move(out), highPassHz);
  return Normalise(std::move(out));
}

Signal Pluck(float hz, float seconds, std::uint32_t seed, float damping) {
  constexpr const char* kName = "Pluck";
  const double pitch = checks::Pitch(hz, kName);
  const int frames = checks::Frames(seconds, kName);
  checks::InRange(damping, 0.0f, 1.0f, kName, "damping", checks::Bounds::kLowOpen);

  // Averaging two neighbours delays by half a sample, so the line is half a sample shorter.
  const int period = std::max(2, static_cast<int>(std::lround(kSampleRate / pitch - 0.5)));
  // At 44100 Hz, 440 Hz gives 100.23 - 0.5, rounded to 100 samples. The minimum of 2 gives each
  // sample a neighbour other than itself.
  Signal line(period);
  NoiseRandom random(seed);
  for (float& sample : line) sample = random.NextBipolar();

  Signal out(frames);
  int index = 0;
  for (float& sample : out) {
    sample = line[index];
    const int next = index + 1 == period ? 0 : index + 1;
    // The old value has already gone to the output. The last slot averages with slot 0, which this
    // pass has already renewed.
    line[index] = damping * 0.5f * (line[index] + line[next]);
    index = next;
  }
  return out;
}

}  // namespace dash::synth
