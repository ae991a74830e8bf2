#pragma once

#include <cstdint>

namespace dash::synth {

// SplitMix64: tiny, fast, and the same sequence on every compiler and standard library, which
// std's distributions do not promise. Any seed, including 0, gives a good sequence.
class NoiseRandom {
 public:
  explicit NoiseRandom(std::uint32_t seed) : state_(seed) {}

  // Uniform in [-1, 1) with 24 bits of resolution.
  float NextBipolar() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * (1.0f / 8388608.0f) - 1.0f;
  }

 private:
  std::uint64_t state_;
};

}  // namespace dash::synth
