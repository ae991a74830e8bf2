/*
 * Pins the prices, names and lock states that DataScript gives to fighter ids, and what a purchase
 * does to coins and locks. Each test builds its own SimWorld, adds a DataScript to it through
 * AddStore, then checks the answers for chosen ids. Lock states live in the world's store under
 * the id written as a decimal string, so some tests read or write them there directly, while coins
 * go through SetCoin and GetCoin.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/data_script.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

using test::SimWorld;

DataScript& AddStore(SimWorld& world) {
  DataScript& data = world.rt().CreateObject("Data").AddComponent<DataScript>();
  // After this step the first-launch keys are in the store, so tests overwrite them only once
  // AddStore has returned.
  world.Step();
  return data;
}

TEST(RosterTest, PricesChangeExactlyAtEachBandEdge) {
  SimWorld world;
  DataScript& data = AddStore(world);
  struct Case {
    int id;
    int price;
  };
  // Ids outside the bands, here -1, 0, 39 and 1000, cost 30000 like 31, 32 and 37, so an unknown
  // id is not free.
  const Case cases[] = {{-1, 30000}, {0, 30000},  {1, 0},      {2, 1500},   {5, 1500},
                        {6, 3000},   {10, 3000},  {11, 5000},  {15, 5000},  {16, 10000},
                        {21, 10000}, {22, 15000}, {27, 15000}, {28, 20000}, {30, 20000},
                        {31, 30000}, {32, 30000}, {33, 50000}, {34, 10000}, {35, 10000},
                        {36, 20000}, {37, 30000}, {38, 50},    {39, 30000}, {1000, 30000}};
  for (const Case& c : cases) EXPECT_EQ(data.GetCoinToUnlock(c.id), c.price) << "id " << c.id;
}

TEST(RosterTest, NamesCoverIdsOneToThirtyFourOnly) {
  SimWorld world;
  DataScript& data = AddStore(world);
  struct Case {
    int id;
    const char* name;
  };
  // Names are not unique (1 and 32 share one), so a name cannot stand in for an id.
  const Case cases[] = {{1, "Torvin"},  {2, "Caldor"},        {14, "Cs2 Caldor"},
                        {20, "Rovane"}, {30, "Rovane rivok"}, {32, "Torvin"},
                        {33, "Tessik"}, {34, "Gorvash"},      {0, "Unlocked"},
                        {35, "Unlocked"}, {-3, "Unlocked"}};
  for (const Case& c : cases) EXPECT_EQ(data.getCharacterName(c.id), c.name) << "id " << c.id;
}

TEST(RosterTest, OnlyTheFirstTwoFightersAreFreeAtFirstLaunch) {
  SimWorld world;
  DataScript& data = AddStore(world);
  EXPECT_TRUE(data.IsUnlocked(0));
  EXPECT_TRUE(data.IsUnlocked(1));
  for (int id = 2; id <= 39; ++id) EXPECT_FALSE(data.IsUnlocked(id)) << "id " << id;
  EXPECT_FALSE(data.IsUnlocked(40));  // no key at all
}

TEST(RosterTest, OnlyTheExactWordUnlocks) {
  SimWorld world;
  DataScript& data = AddStore(world);
  // The comparison is case-sensitive and covers the whole string, so one trailing space keeps a
  // fighter locked.
  world.store->SetString("7", "unlocked");
  world.store->SetString("8", "UNLOCKED");
  world.store->SetString("9", "Unlocked ");
  world.store->SetString("10", "Unlocked");
  EXPECT_FALSE(data.IsUnlocked(7));
  EXPECT_FALSE(data.IsUnlocked(8));
  EXPECT_FALSE(data.IsUnlocked(9));
  EXPECT_TRUE(data.IsUnlocked(10));
}

TEST(RosterTest, UnlockTakesExactlyThePriceOrNothing) {
  SimWorld world;
  DataScript& data = AddStore(world);

  // One coin short of 50000: a refusal must leave both the coins and the lock key untouched.
  data.SetCoin(49999);
  EXPECT_FALSE(data.Unlock(33));
  EXPECT_EQ(data.GetCoin(), 49999);
  EXPECT_EQ(world.store->GetString("33"), "Lock");

  data.SetCoin(50000);
  EXPECT_TRUE(data.Unlock(33));
  EXPECT_EQ(data.GetCoin(), 0);
  EXPECT_TRUE(data.IsUnlocked(33));
}

TEST(RosterTest, FighterOneUnlocksWithNoCoins) {
  SimWorld world;
  DataScript& data = AddStore(world);
  // Fighter 1 starts unlocked, so without this line the IsUnlocked check would pass even if Unlock
  // did nothing.
  world.store->SetString("1", "Lock");
  data.SetCoin(0);
  EXPECT_TRUE(data.Unlock(1));
  EXPECT_TRUE(data.IsUnlocked(1));
  EXPECT_EQ(data.GetCoin(), 0);
}

TEST(RosterTest, UnlockingAgainChargesAgain) {
  SimWorld world;
  DataScript& data = AddStore(world);
  // 3200 - 1500 - 1500 leaves 200, too little for a third purchase. Unlock does not look at the
  // current state, so a caller that must not charge twice has to ask IsUnlocked first.
  data.SetCoin(3200);
  EXPECT_TRUE(data.Unlock(2));
  EXPECT_TRUE(data.Unlock(2));
  EXPECT_EQ(data.GetCoin(), 200);
  EXPECT_FALSE(data.Unlock(2));
  EXPECT_EQ(data.GetCoin(), 200);
}

}  // namespace
}  // namespace dash::game
