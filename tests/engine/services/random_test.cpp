/*
 * Checks the random generator for repeatable output, for the limits of its float and integer
 * ranges, and for an even spread. Each test seeds its own Random with a constant, so a run draws
 * the same numbers every time and a failure can be repeated. The range tests draw many values and
 * compare the smallest and largest with the expected ends, and the integer cases come from a table
 * of IntRangeCase rows.
 */
#include "engine/services/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace dash {
namespace {

// The published PCG32 reference output for seed 42, stream 54: if these match, every platform
// that compiles this file draws the same numbers.
TEST(RandomTest, MatchesThePcg32ReferenceSequence) {
  Random random(42, 54);
  const std::array<uint32_t, 6> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                            0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (uint32_t value : expected) EXPECT_EQ(random.NextU32(), value);
}

TEST(RandomTest, SameSeedSameNumbersOtherSeedOtherNumbers) {
  Random a(7);
  Random b(7);
  Random c(8);
  int same_as_c = 0;
  for (int i = 0; i < 100; ++i) {
    const uint32_t value = a.NextU32();
    EXPECT_EQ(value, b.NextU32());
    if (value == c.NextU32()) ++same_as_c;
  }
  // Different seeds may still agree by chance at some position, so one match in 100 draws is
  // tolerated.
  EXPECT_LT(same_as_c, 2);
}

TEST(RandomTest, ValueStaysBelowOne) {
  Random random(1);
  // The two start at the opposite ends so that the draws pull them apart.
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 100000; ++i) {
    const float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  // Staying inside the bounds is not enough: an even spread puts about 100 of the 100,000 draws
  // below 0.001 and as many above 0.999, so both ends must be approached.
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
}

TEST(RandomTest, FloatRangeIncludesBothEndsInEitherOrder) {
  Random random(2);
  // The pairs cover normal order, reversed order and a range of one point. The last one is 6.0e38
  // wide, more than a float can hold, so computing high minus low in float would give infinity.
  for (auto [a, b] : {std::pair{-2.5f, 4.0f}, std::pair{4.0f, -2.5f}, std::pair{1.0f, 1.0f},
                      std::pair{-3.0e38f, 3.0e38f}}) {
    for (int i = 0; i < 20000; ++i) {
      const float value = random.Range(a, b);
      ASSERT_GE(value, std::min(a, b)) << a << ".." << b;
      ASSERT_LE(value, std::max(a, b)) << a << ".." << b;
    }
  }
}

struct IntRangeCase {
  int low;
  int high;
  bool inclusive;
  int64_t expected_min;
  int64_t expected_max;
};

class RandomIntRangeTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRangeTest, StaysInsideAndReachesBothEnds) {
  const IntRangeCase& c = GetParam();
  Random random(3);
  // These starting values lie outside the range of int, so the first draw replaces both.
  int64_t lowest = INT64_MAX;
  int64_t highest = INT64_MIN;
  for (int i = 0; i < 5000; ++i) {
    const int value =
        c.inclusive ? random.RangeInclusive(c.low, c.high) : random.Range(c.low, c.high);
    lowest = std::min<int64_t>(lowest, value);
    highest = std::max<int64_t>(highest, value);
  }
  // The widest case has seven values, -3 to 3, so 5000 draws are ample to meet both ends. An
  // exclusive range must stop one short: 0 to 6 gives 5 as its highest.
  EXPECT_EQ(lowest, c.expected_min);
  EXPECT_EQ(highest, c.expected_max);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, RandomIntRangeTest,
    ::testing::Values(IntRangeCase{0, 6, false, 0, 5}, IntRangeCase{-3, 3, true, -3, 3},
                      IntRangeCase{5, 6, false, 5, 5}, IntRangeCase{9, 9, true, 9, 9},
                      // An empty or reversed range gives its first end.
                      IntRangeCase{4, 4, false, 4, 4}, IntRangeCase{4, -10, false, 4, 4},
                      IntRangeCase{4, -10, true, 4, 4},
                      IntRangeCase{INT_MAX - 1, INT_MAX, true, INT_MAX - 1, INT_MAX},
                      IntRangeCase{INT_MIN, INT_MIN + 2, false, INT_MIN, INT_MIN + 1}));

TEST(RandomTest, WholeIntRangesDoNotOverflow) {
  Random random(4);
  bool saw_negative = false;
  bool saw_positive = false;
  for (int i = 0; i < 1000; ++i) {
    // The inclusive range holds 2^32 values, one more than a uint32_t can count, and its width
    // does not fit in an int either.
    const int inclusive = random.RangeInclusive(INT_MIN, INT_MAX);
    const int exclusive = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(exclusive, INT_MAX);
    saw_negative = saw_negative || inclusive < 0;
    saw_positive = saw_positive || inclusive > 0;
  }
  EXPECT_TRUE(saw_negative && saw_positive);
}

// A range that does not divide 2^32 is where a plain modulo shows its bias.
TEST(RandomTest, IntRangeIsEvenlySpread) {
  Random random(5);
  constexpr int kBuckets = 3;
  constexpr int kDraws = 300000;
  std::vector<int> counts(kBuckets, 0);
  for (int i = 0; i < kDraws; ++i) ++counts[random.Range(0, kBuckets)];
  // The expected count is 300,000 / 3 = 100,000 per bucket, and the tolerance is 100,000 / 50 =
  // 2,000, or two percent.
  for (int count : counts) EXPECT_NEAR(count, kDraws / kBuckets, kDraws / kBuckets / 50);
}

}  // namespace
}  // namespace dash
