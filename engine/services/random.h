#pragma once

#include <cstdint>

namespace dash {

// A seeded PCG32 generator (XSH-RR, 64-bit state). The same seed gives the same numbers on every
// platform and standard library, which std::uniform_*_distribution does not promise.
class Random {
 public:
  explicit Random(uint64_t seed) : Random(seed, kDefaultStream) {}
  // Generators with the same seed but different streams give unrelated sequences.
  Random(uint64_t seed, uint64_t stream);

  uint32_t NextU32();
  // Uniform in [0, 1).
  float Value();
  // Uniform in [a, b], both ends included; also fine with b < a.
  float Range(float a, float b);
  // Uniform in [a, b_exclusive); a when b_exclusive <= a.
  int Range(int a, int b_exclusive);
  // Uniform in [a, b]; a when b <= a.
  int RangeInclusive(int a, int b);

 private:
  static constexpr uint64_t kDefaultStream = 54;

  // Uniform in [0, span) without modulo bias; span in [1, 2^32].
  uint64_t Below(uint64_t span);

  uint64_t state_ = 0;
  uint64_t increment_ = 0;
};

}  // namespace dash
