// Counts near the limits of the save: rewards stop at the largest count instead of wrapping, and a
// damaged save's impossible counts are mended on launch.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/memory_store.h"
#include "game/data/data_script.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

// One row per reward: `key` is the store key whose count `reward` raises, and `name` becomes the
// test's suffix.
struct NearTheTop {
  const char* name;
  const char* key;
  std::function<void(DataScript&)> reward;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failing case is printed as raw bytes.
void PrintTo(const NearTheTop& c, std::ostream* out) { *out << c.name; }

class SaveLimitsTest : public ::testing::TestWithParam<NearTheTop> {};

TEST_P(SaveLimitsTest, ARewardOnAFullCountStopsAtTheLargest) {
  test::SimWorld world;
  // Set before the component exists, so launch has to accept the count as valid. From INT_MAX - 5,
  // AddCoin(300) would overshoot by 295 and AddLife(10) by 5.
  world.store->SetInt("coin", INT_MAX - 5);
  world.store->SetInt(GetParam().key, INT_MAX - 5);
  DataScript& data = world.rt().CreateObject("Data").AddComponent<DataScript>();
  world.Step();
  GetParam().reward(data);
  // Equality tells a clamp from a wrap, which would be negative, and from a refused reward, which
  // would stay at INT_MAX - 5.
  EXPECT_EQ(world.store->GetInt(GetParam().key), INT_MAX);
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, SaveLimitsTest,
    ::testing::Values(NearTheTop{"Coins", "coin", [](DataScript& d) { d.AddCoin(300); }},
                      NearTheTop{"KunaiPack", "kunai", [](DataScript& d) { d.BuyKunai(); }},
                      NearTheTop{"Lives", "life", [](DataScript& d) { d.AddLife(10); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SaveLimitsTest, ImpossibleCountsAreMendedOnLaunchWithOneLine) {
  std::vector<std::string> lines;
  // The sink captures the local `lines` by reference, so the previous one is put back before the
  // first assertion that could leave the test early.
  LogSink previous = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  test::SimWorld world;
  world.store->SetInt("coin", -50);
  world.store->SetInt("kunai", -3);
  world.store->SetInt("itemMana", 2);
  world.store->SetInt("health", 1000);
  world.rt().CreateObject("Data").AddComponent<DataScript>();
  world.Step();
  SetLogSink(previous);

  EXPECT_EQ(world.store->GetInt("coin"), 0);
  EXPECT_EQ(world.store->GetInt("kunai"), 0);
  EXPECT_EQ(world.store->GetInt("itemMana"), 2);
  EXPECT_EQ(world.store->GetInt("health"), 6);
  // All the repairs share one line; this must be an ASSERT because lines[0] is read next.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("coin -50 -> 0"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("health 1000 -> 6"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace dash::game
