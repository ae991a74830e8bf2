/*
 * Checks that the system clock gives believable values that do not run backwards between two
 * reads, and that the fixed clock changes only through its own calls.
 */
#include <gtest/gtest.h>

#include "engine/services/fixed_clock.h"
#include "engine/services/system_clock.h"

namespace dash {
namespace {

TEST(SystemClockTest, GivesAPlausibleDateAndTime) {
  SystemClock clock;
  const LocalDate today = clock.LocalToday();
  EXPECT_GE(today.year, 2024);
  EXPECT_GE(today.month, 1);
  EXPECT_LE(today.month, 12);
  EXPECT_GE(today.day, 1);
  EXPECT_LE(today.day, 31);
  const int64_t first = clock.UtcNowMs();
  EXPECT_GT(first, int64_t{1704067200000});  // 2024-01-01 in milliseconds
  // Equality is allowed because both reads can fall within the same millisecond.
  EXPECT_GE(clock.UtcNowMs(), first);
  const int64_t steady = clock.SteadyMs();
  EXPECT_GE(clock.SteadyMs(), steady);
}

TEST(FixedClockTest, MovesOnlyWhenTold) {
  FixedClock clock(LocalDate{2026, 12, 31}, 1000);
  // 1000 + 86,400,000 - 400 gives 86,400,600. A whole day passes here, yet the local date stays
  // put until it is set separately.
  clock.Advance(86'400'000);
  clock.Advance(-400);
  EXPECT_EQ(clock.UtcNowMs(), 86'400'600);
  EXPECT_EQ(clock.LocalToday(), (LocalDate{2026, 12, 31}));
  clock.SetLocalToday(LocalDate{2027, 1, 1});
  clock.SetUtcNowMs(5);
  EXPECT_EQ(clock.LocalToday(), (LocalDate{2027, 1, 1}));
  EXPECT_EQ(clock.UtcNowMs(), 5);
  // The steady time moved only forward with Advance; setting the time left it alone.
  EXPECT_EQ(clock.SteadyMs(), 86'400'000);
}

}  // namespace
}  // namespace dash
