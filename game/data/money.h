#pragma once

#include <cstdint>
#include <limits>

namespace dash::game {

// Coins, kunai and lives never wrap around: a reward on top of a near-full purse stops at the
// largest count the save can hold (and a debt at the smallest).
inline int SaturatingAdd(int a, int b) {
  const int64_t sum = int64_t{a} + int64_t{b};
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace dash::game
