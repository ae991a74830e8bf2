/*
 * Checks the rules that decide how many enemies a wave holds and which type comes next, in normal
 * and in random mode. Since the results are drawn, the tests repeat seeded draws and compare the
 * set of values seen, or pass the draw in directly where the rule takes it as an argument.
 * WaveInfo also carries quota counters from one type draw to the next: tests of independent draws
 * make a new object each time, while the quota tests keep one object for a whole wave.
 */
#include "game/waves/wave_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/services/random.h"
#include "game/data/data_script.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

// Every value a wave-size rule gives over many seeded draws.
std::set<int> WaveSizes(int level, bool randomMode) {
  // The fixed seed makes the seen set repeatable, and passing mode and generator in means no world
  // or data store is needed.
  Random random(7);
  WaveInfo wave(level);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) seen.insert(wave.GetNumEnemyInWave(randomMode, random));
  return seen;
}

struct WaveSizeCase {
  int level;
  bool randomMode;
  std::set<int> sizes;  // exactly the values that must come up
};
void PrintTo(const WaveSizeCase& c, std::ostream* os) {
  *os << "level " << c.level << (c.randomMode ? " random mode" : " normal mode");
}

class WaveSizeTest : public ::testing::TestWithParam<WaveSizeCase> {};

TEST_P(WaveSizeTest, DrawsExactlyTheRuleRange) {
  const WaveSizeCase& c = GetParam();
  // Set equality works both ways: a value outside the range fails, and so does one that does not
  // come up in 400 draws.
  EXPECT_EQ(WaveSizes(c.level, c.randomMode), c.sizes) << "level " << c.level;
}

INSTANTIATE_TEST_SUITE_P(
    NormalMode, WaveSizeTest,
    ::testing::Values(WaveSizeCase{1, false, {4}}, WaveSizeCase{5, false, {0}},
                      WaveSizeCase{7, false, {1}}, WaveSizeCase{10, false, {7}},
                      WaveSizeCase{13, false, {6, 7}}, WaveSizeCase{14, false, {6, 7}},
                      WaveSizeCase{15, false, {5}}, WaveSizeCase{16, false, {1}},
                      WaveSizeCase{21, false, {7}}, WaveSizeCase{22, false, {9, 10, 11}},
                      WaveSizeCase{24, false, {1}}, WaveSizeCase{30, false, {1}},
                      WaveSizeCase{31, false, {12, 13}}, WaveSizeCase{45, false, {8, 9}},
                      WaveSizeCase{75, false, {8, 9}}, WaveSizeCase{18, false, {6}}));

// Levels 8, 16 and 40 show that multiples of 8 hold a single enemy. Level 30 holds one in normal
// mode but 12 or 13 here.
INSTANTIATE_TEST_SUITE_P(
    RandomMode, WaveSizeTest,
    ::testing::Values(WaveSizeCase{16, true, {1}}, WaveSizeCase{8, true, {1}},
                      WaveSizeCase{40, true, {1}}, WaveSizeCase{1, true, {5, 6, 7}},
                      WaveSizeCase{9, true, {5, 6, 7}}, WaveSizeCase{10, true, {7, 8, 9}},
                      WaveSizeCase{15, true, {7, 8, 9}}, WaveSizeCase{5, true, {5, 6, 7}},
                      WaveSizeCase{25, true, {9, 10, 11}}, WaveSizeCase{30, true, {12, 13}}));

TEST(WaveInfoModeTest, WaveSizeFollowsThePlayersRandomModeSetting) {
  test::SimWorld world;
  // Without the data store the normal mode holds: level 5 is the empty level.
  EXPECT_EQ(WaveInfo(5).GetNumEnemyInWave(), 0);
  auto& data = world.rt().CreateObject("Data").AddComponent<DataScript>();
  world.Step();
  data.TurnOnRandomMode();
  ASSERT_TRUE(WaveInfo::IsRandomMode());
  // This overload looks up the mode itself, so the same level 5 goes from empty to 5 to 7 enemies
  // and back as the setting changes.
  const int size = WaveInfo(5).GetNumEnemyInWave();
  EXPECT_GE(size, 5);
  EXPECT_LE(size, 7);
  data.TurnOffRandomMode();
  EXPECT_FALSE(WaveInfo::IsRandomMode());
  EXPECT_EQ(WaveInfo(5).GetNumEnemyInWave(), 0);
}

// Types of the hand-made levels: every draw is in the set and every member comes up.
struct LevelTypeCase {
  int level;
  std::set<int> types;
};
void PrintTo(const LevelTypeCase& c, std::ostream* os) { *os << "level " << c.level; }

class HandMadeTypeTest : public ::testing::TestWithParam<LevelTypeCase> {};

TEST_P(HandMadeTypeTest, DrawsOnlyTheLevelsTypes) {
  test::SimWorld world(3);
  const LevelTypeCase& c = GetParam();
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    // A new object for each draw keeps the quota counters at their start, so earlier draws cannot
    // influence this one.
    WaveInfo wave(c.level);
    seen.insert(wave.GetRandomTypeEnemyInLevel());
  }
  EXPECT_EQ(seen, c.types) << "level " << c.level;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, HandMadeTypeTest,
    ::testing::Values(LevelTypeCase{1, {1}}, LevelTypeCase{3, {1}}, LevelTypeCase{4, {2}},
                      LevelTypeCase{5, {2}}, LevelTypeCase{6, {1, 2, 5}}, LevelTypeCase{7, {3}},
                      LevelTypeCase{9, {3}}, LevelTypeCase{10, {8}}, LevelTypeCase{13, {4}},
                      LevelTypeCase{14, {4}}, LevelTypeCase{15, {6}}, LevelTypeCase{16, {10}},
                      LevelTypeCase{17, {5}}, LevelTypeCase{18, {9}}, LevelTypeCase{19, {6}},
                      LevelTypeCase{20, {8}}, LevelTypeCase{22, {10}}, LevelTypeCase{30, {8}},
                      LevelTypeCase{28, {9}}, LevelTypeCase{23, {1, 2}}));

TEST(HandMadeTypeTest, LevelSixMixesByTheDrawnValue) {
  test::SimWorld world(11);
  // Indexed by type code; the highest type on this level is 5, hence six slots.
  std::vector<int> counts(6, 0);
  const int draws = 4000;
  for (int i = 0; i < draws; ++i)
    ++counts[static_cast<size_t>(WaveInfo(6).GetRandomTypeEnemyInLevel())];
  // 10 % type 5, 40 % type 2, 50 % type 1, within a wide margin.
  EXPECT_NEAR(counts[5] / static_cast<double>(draws), 0.1, 0.03);
  EXPECT_NEAR(counts[2] / static_cast<double>(draws), 0.4, 0.04);
  EXPECT_NEAR(counts[1] / static_cast<double>(draws), 0.5, 0.04);
}

// The quota rows deal an exact mix over the level's wave, whatever the draws.
struct QuotaCase {
  int level;
  int special;
  int specialCount;
  int other;
  int waveSize;
};
void PrintTo(const QuotaCase& c, std::ostream* os) { *os << "level " << c.level; }

class QuotaTest : public ::testing::TestWithParam<QuotaCase> {};

TEST_P(QuotaTest, DealsTheExactMixInVaryingOrder) {
  test::SimWorld world(5);
  const QuotaCase& c = GetParam();
  std::set<std::vector<int>> orders;
  for (int round = 0; round < 200; ++round) {
    WaveInfo wave(c.level);
    // Stops early if the wave size differs, because the quotas add up only over exactly that many
    // draws.
    ASSERT_EQ(wave.GetNumEnemyInWave(false, *world.random), c.waveSize);
    std::vector<int> dealt;
    // The same object must serve the whole wave, since its counters decide when a type is used up.
    for (int i = 0; i < c.waveSize; ++i) dealt.push_back(wave.GetRandomTypeEnemyInLevel());
    EXPECT_EQ(std::count(dealt.begin(), dealt.end(), c.special), c.specialCount);
    EXPECT_EQ(std::count(dealt.begin(), dealt.end(), c.other), c.waveSize - c.specialCount);
    orders.insert(dealt);
  }
  // The special enemies do not always come at the same places.
  EXPECT_GT(orders.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rows, QuotaTest,
                         ::testing::Values(QuotaCase{11, 3, 1, 1, 6}, QuotaCase{12, 3, 2, 2, 6},
                                           QuotaCase{21, 3, 3, 2, 7}));

TEST(QuotaTest, NextLevelResetsTheCounters) {
  test::SimWorld world;
  WaveInfo wave(11);
  for (int i = 0; i < 6; ++i) wave.GetRandomTypeEnemyInLevel();
  // Set by hand so that the reset to zero is visible.
  wave.count = 6;
  wave.NextLevel();
  EXPECT_EQ(wave.currentLevel, 12);
  EXPECT_EQ(wave.type1Count, 0);
  EXPECT_EQ(wave.type2Count, 0);
  EXPECT_EQ(wave.type3Count, 0);
  EXPECT_EQ(wave.count, 0);
}

TEST(QuotaTest, ReachedQuotaGivesTheOtherTypeWithoutADraw) {
  test::SimWorld world;
  WaveInfo wave(11);
  // Despite its name, type1Count counts the special enemies dealt, here type 3. With the quota of
  // one reached, the call must return the other type, 1.
  wave.type1Count = 1;
  // A copy of the generator state: if both give the same next value, the call in between drew
  // nothing.
  Random before = *world.random;
  EXPECT_EQ(wave.GetRandomTypeSpecial(3, 1, 6, 1), 1);
  EXPECT_EQ(world.random->NextU32(), before.NextU32());
  wave.type1Count = 0;
  // The other type is used up at 6 - 1 = 5, so the special one is forced and its counter rises to
  // 1.
  wave.type2Count = 5;
  EXPECT_EQ(wave.GetRandomTypeSpecial(3, 1, 6, 1), 3);
  EXPECT_EQ(wave.type1Count, 1);
}

// The automatic rule (normal mode, level 22 on) and the random-mode rule, by level and draw.
struct TypeRuleCase {
  int level;
  float v;
  int automatic;
  int randomMode;
};
void PrintTo(const TypeRuleCase& c, std::ostream* os) {
  *os << "level " << c.level << " v " << c.v;
}

class TypeRuleTest : public ::testing::TestWithParam<TypeRuleCase> {};

TEST_P(TypeRuleTest, PicksTheTypeOfTheLevelAndDraw) {
  const TypeRuleCase& c = GetParam();
  // Both rules are static and take the draw as v, so the cut points can be hit exactly without a
  // generator.
  EXPECT_EQ(WaveInfo::AutomaticType(c.level, c.v), c.automatic) << "level " << c.level;
  EXPECT_EQ(WaveInfo::RandomModeType(c.level, c.v), c.randomMode) << "level " << c.level;
}

// A draw on a cut belongs to the upper part: on level 22, 0.29 gives type 1 and 0.3 gives type 4.
// Level 36, a multiple of 6, gives type 10 under the automatic rule alone, and level 40, a
// multiple of 8, under the random-mode rule alone.
INSTANTIATE_TEST_SUITE_P(
    Rules, TypeRuleTest,
    ::testing::Values(
        TypeRuleCase{24, 0.9f, 10, 10}, TypeRuleCase{30, 0.1f, 10, 8}, TypeRuleCase{45, 0.1f, 8, 8},
        TypeRuleCase{16, 0.1f, 1, 10}, TypeRuleCase{36, 0.9f, 10, 5}, TypeRuleCase{40, 0.9f, 5, 10},
        TypeRuleCase{23, 0.0f, 2, 2}, TypeRuleCase{23, 0.25f, 6, 6}, TypeRuleCase{23, 0.5f, 3, 3},
        TypeRuleCase{23, 0.75f, 9, 9}, TypeRuleCase{22, 0.29f, 1, 1}, TypeRuleCase{22, 0.3f, 4, 4},
        TypeRuleCase{22, 0.5f, 3, 3}, TypeRuleCase{22, 0.75f, 5, 5}, TypeRuleCase{9, 0.6f, 3, 3}));

}  // namespace
}  // namespace dash::game
