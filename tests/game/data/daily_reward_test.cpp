/*
 * Runs the daily reward of DataScript through simulated app starts on chosen dates. Each call to
 * Launch builds a new world, so progress passes from one start to the next only through the shared
 * store. Startup compares the clock's date with the stored one, moves the stored date forward and
 * offers a reward; Claim pays the current ladder day and then advances it. Tests that need a
 * special state write it after startup and read the result through the getters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/store/memory_store.h"
#include "game/data/data_script.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

using test::SimWorld;

// One launch of the app on `today` against a store that outlives it; `play` runs in the menu.
void Launch(const std::shared_ptr<MemoryStore>& store, LocalDate today,
            const std::function<void(DataScript&)>& play = {}) {
  SimWorld world;
  // The store and the date must be in place before the component is created and stepped, because
  // its startup check reads both.
  world.rt().SetService<KeyValueStore>(store);
  world.clock->SetLocalToday(today);
  DataScript& data = world.rt().CreateObject("Data").AddComponent<DataScript>();
  world.Step();
  if (play) play(data);
}

// What the menu's claim button does.
void Claim(DataScript& data) {
  // The coins are read before GetDailyReward advances the ladder: on day 1 this order pays 100,
  // the reverse would pay the 300 of day 2.
  data.AddCoin(data.GetDailyRewardCoin(data.GetCurrentDayReward()));
  data.GetDailyReward();
}

TEST(DailyRewardTest, FirstLaunchOffersTheFirstDay) {
  auto store = std::make_shared<MemoryStore>();
  Launch(store, {2026, 3, 4}, [](DataScript& data) {
    EXPECT_TRUE(data.CanGetReward());
    EXPECT_EQ(data.GetCurrentDayReward(), 1);
    EXPECT_EQ(data.GetDailyRewardCoin(data.GetCurrentDayReward()), 100);
    EXPECT_EQ(data.GetDay(), 4);
    EXPECT_EQ(data.GetMonth(), 3);
    EXPECT_EQ(data.GetYear(), 2026);
  });
}

TEST(DailyRewardTest, LadderPaysEachDayAndWrapsAfterTheSeventh) {
  SimWorld world;
  DataScript& data = world.rt().CreateObject("Data").AddComponent<DataScript>();
  world.Step();
  const std::vector<int> coins = {0, 100, 300, 500, 1000, 1500, 2000, 3000, 0};
  for (int day = 0; day <= 8; ++day) EXPECT_EQ(data.GetDailyRewardCoin(day), coins[day]) << day;
  EXPECT_EQ(data.GetDailyRewardCoin(-1), 0);

  data.SetDailyReward();
  // Puts the ladder on its last day without six earlier claims; from 0 coins the claim gives 3000
  // and day 7 wraps to 1.
  world.store->SetInt("currentDayReward", 7);
  data.SetCoin(0);
  Claim(data);
  EXPECT_EQ(data.GetCoin(), 3000);
  EXPECT_EQ(data.GetCurrentDayReward(), 1);
  EXPECT_FALSE(data.CanGetReward());
}

TEST(DailyRewardTest, SameDayRelaunchAfterAClaimOffersNothing) {
  auto store = std::make_shared<MemoryStore>();
  Launch(store, {2026, 3, 4}, Claim);
  Launch(store, {2026, 3, 4}, [](DataScript& data) {
    EXPECT_FALSE(data.CanGetReward());
    EXPECT_EQ(data.GetCurrentDayReward(), 2);
  });
}

TEST(DailyRewardTest, SkippedDaysGiveOneRewardOfTheNextLadderDay) {
  auto store = std::make_shared<MemoryStore>();
  Launch(store, {2026, 3, 4}, Claim);
  Launch(store, {2026, 3, 5}, Claim);
  // Two claims left the ladder on day 3. The gap from the 5th to the 8th counts as one later date,
  // so it pays 500 once and skips no ladder day.
  Launch(store, {2026, 3, 8}, [](DataScript& data) {
    EXPECT_TRUE(data.CanGetReward());
    EXPECT_EQ(data.GetCurrentDayReward(), 3);
    int before = data.GetCoin();
    Claim(data);
    EXPECT_EQ(data.GetCoin(), before + 500);
    EXPECT_FALSE(data.CanGetReward());  // no second claim for the skipped days
  });
}

TEST(DailyRewardTest, DatesCompareYearThenMonthThenDay) {
  struct Case {
    LocalDate stored;
    LocalDate today;
    bool later;
  };
  const std::vector<Case> cases = {
      {{2024, 12, 31}, {2025, 1, 1}, true}, {{2025, 1, 1}, {2024, 12, 31}, false},
      {{2025, 1, 31}, {2025, 2, 1}, true},  {{2025, 2, 1}, {2025, 1, 31}, false},
      {{2025, 2, 1}, {2025, 2, 2}, true},   {{2025, 2, 2}, {2025, 2, 2}, false},
      {{1990, 1, 1}, {1990, 1, 2}, true},
  };
  for (const Case& c : cases) {
    SimWorld world;
    world.clock->SetLocalToday(c.today);
    DataScript& data = world.rt().CreateObject("Data").AddComponent<DataScript>();
    world.Step();
    // Startup has already moved the stored date to today, so the case's date goes in afterwards.
    // SetTime takes day, month, year, while LocalDate lists the year first.
    data.SetTime(c.stored.day, c.stored.month, c.stored.year);
    EXPECT_EQ(data.CheckDailyReward(), c.later)
        << c.stored.year << "-" << c.stored.month << "-" << c.stored.day << " -> " << c.today.year
        << "-" << c.today.month << "-" << c.today.day;
  }
}

TEST(DailyRewardTest, ADeviceDateBeforeTheStoredOneOffersNothingAndKeepsTheDate) {
  auto store = std::make_shared<MemoryStore>();
  Launch(store, {2026, 3, 4}, Claim);
  // If this launch stored the 1st, a return to the 4th would count as a later day and pay that
  // date twice.
  Launch(store, {2026, 3, 1}, [](DataScript& data) {
    EXPECT_FALSE(data.CanGetReward());
    EXPECT_EQ(data.GetDay(), 4);
  });
  Launch(store, {2026, 3, 5}, [](DataScript& data) { EXPECT_TRUE(data.CanGetReward()); });
}

TEST(DailyRewardTest, AnUnclaimedRewardStaysAndNeverPilesUp) {
  auto store = std::make_shared<MemoryStore>();
  Launch(store, {2026, 3, 4});
  // The offer left from the 4th and the new one merge: a single claim uses both up and the ladder
  // moves only from 1 to 2.
  Launch(store, {2026, 3, 6}, [](DataScript& data) {
    EXPECT_TRUE(data.CanGetReward());
    EXPECT_EQ(data.GetDay(), 6);  // the stored date moves on
    Claim(data);
    EXPECT_FALSE(data.CanGetReward());
    EXPECT_EQ(data.GetCurrentDayReward(), 2);
  });
}

}  // namespace
}  // namespace dash::game
