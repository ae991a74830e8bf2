/*
 * Checks LevelInfo on its own, with no runtime behind it: the entries a level id yields, the kill
 * count that finishes a level, and which entries one GenEnemy call advances. Level 2 carries most
 * of the checks because its two entries, two enemies of type 1 and three of type 2, can progress
 * independently.
 */
#include "game/waves/level_info.h"

#include <gtest/gtest.h>

namespace dash::game {
namespace {

TEST(LevelInfoTest, ListsByLevelId) {
  LevelInfo first(1);
  ASSERT_EQ(first.enemies.size(), 1u);
  EXPECT_EQ(first.enemies[0].GetType(), 1);
  EXPECT_FLOAT_EQ(first.enemies[0].timeMin, 0.8f);
  EXPECT_FLOAT_EQ(first.enemies[0].timeMax, 0.8f);
  EXPECT_EQ(first.CountEnemy(), 10);

  LevelInfo second(2);
  ASSERT_EQ(second.enemies.size(), 2u);
  EXPECT_EQ(second.enemies[1].GetType(), 2);
  EXPECT_FLOAT_EQ(second.enemies[1].timeMin, 4);
  EXPECT_FLOAT_EQ(second.enemies[1].timeMax, 8);
  EXPECT_EQ(second.CountEnemy(), 5);

  EXPECT_TRUE(LevelInfo(3).enemies.empty());
}

TEST(LevelInfoTest, LevelTwoFinishesAfterFiveKills) {
  LevelInfo level(2);
  for (int i = 0; i < 4; ++i) {
    level.KillEnemy();
    EXPECT_FALSE(level.IsLevelFinish()) << i + 1 << " kills";
  }
  level.KillEnemy();
  EXPECT_TRUE(level.IsLevelFinish());
}

TEST(LevelInfoTest, GenEnemySkipsWaitingAndCompleteEntries) {
  LevelInfo level(2);
  level.enemies[0].isSpawnming = true;
  level.GenEnemy();
  EXPECT_EQ(level.enemies[0].currentEnemyGened, 0);
  EXPECT_EQ(level.enemies[1].currentEnemyGened, 1);

  level.enemies[0].isSpawnming = false;
  level.GenEnemy();
  level.GenEnemy();
  // Entry 0 reaches its two after two of these three calls, so the last call must pass over it.
  level.GenEnemy();
  EXPECT_TRUE(level.enemies[0].IsGenComplete());
  EXPECT_FALSE(level.enemies[0].CanGenEnemy());
  EXPECT_EQ(level.enemies[0].currentEnemyGened, 2);
  EXPECT_TRUE(level.enemies[1].IsGenComplete());
}

}  // namespace
}  // namespace dash::game
