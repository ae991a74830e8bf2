#include "engine/services/random.h"

#include <algorithm>

namespace dash {

Random::Random(uint64_t seed, uint64_t stream) : increment_((stream << 1u) | 1u) {
  NextU32();
  state_ += seed;
  NextU32();
}

uint32_t Random::NextU32() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rotation) | (xorshifted << ((32u - rotation) & 31u));
}

float Random::Value() {
  // 24 random bits fill a float's mantissa exactly, so 1.0 can never come out.
  return static_cast<float>(NextU32() >> 8u) * 0x1.0p-24f;
}

float Random::Range(float a, float b) {
  const double t = static_cast<double>(NextU32() >> 8u) / static_cast<double>((1u << 24u) - 1u);
  // This form hits both ends exactly and cannot overflow for far-apart ends.
  const auto value =
      static_cast<float>(static_cast<double>(a) * (1.0 - t) + static_cast<double>(b) * t);
  return std::clamp(value, std::min(a, b), std::max(a, b));
}

int Random::Range(int a, int b_exclusive) {
  if (b_exclusive <= a) return a;
  const auto span = static_cast<uint64_t>(static_cast<int64_t>(b_exclusive) - a);
  return static_cast<int>(a + static_cast<int64_t>(Below(span)));
}

int Random::RangeInclusive(int a, int b) {
  if (b <= a) return a;
  const auto span = static_cast<uint64_t>(static_cast<int64_t>(b) - a + 1);
  return static_cast<int>(a + static_cast<int64_t>(Below(span)));
}

uint64_t Random::Below(uint64_t span) {
  if (span > UINT32_MAX) return NextU32();
  const auto bound = static_cast<uint32_t>(span);
  // Values under 2^32 mod bound would make the low results more likely: draw again.
  const uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    const uint32_t draw = NextU32();
    if (draw >= threshold) return draw % bound;
  }
}

}  // namespace dash
