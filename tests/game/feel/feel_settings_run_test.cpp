// Feel is drawing only: a seeded bot run plays event for event the same with every feel setting
// on as with every one off, its holds, shakes and buzzes included.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/recording_haptics.h"
#include "game/data/player_settings.h"
#include "tests/support/bot_run.h"

namespace dash::game {
namespace {

struct FeelRun {
  std::vector<std::string> trace;
  size_t pulses = 0;
};

FeelRun PlayWith(const PlayerSettings& settings, int fighter, uint64_t seed) {
  PlayerSettings::Current() = settings;
  dash::test::BotRun run(seed, {}, false, 0, fighter);
  auto haptics = std::make_shared<RecordingHaptics>();
  run.world.rt().SetService<Haptics>(haptics);
  run.Play(40);
  PlayerSettings::Current() = {};
  return {run.trace, haptics->pulses().size()};
}

class FeelSettingsRun : public ::testing::TestWithParam<int> {};

TEST_P(FeelSettingsRun, PlaysTheSameWithEveryFeelSettingOnOrOff) {
  const PlayerSettings on{.reducedMotion = false,
                          .effectsVolume = 1,
                          .musicVolume = 1,
                          .largeText = true,
                          .haptics = true};
  const PlayerSettings off{.reducedMotion = true,
                           .effectsVolume = 0,
                           .musicVolume = 0,
                           .largeText = false,
                           .haptics = false};
  const FeelRun full = PlayWith(on, GetParam(), 5);
  const FeelRun quiet = PlayWith(off, GetParam(), 5);
  ASSERT_GT(full.trace.size(), 100u);
  EXPECT_GT(full.pulses, 10u);  // the feel was there to be switched off
  EXPECT_EQ(quiet.pulses, 0u);
  EXPECT_EQ(full.trace, quiet.trace);
}

INSTANTIATE_TEST_SUITE_P(Fighters, FeelSettingsRun, ::testing::Values(0, 24),
                         [](const auto& p) { return "Fighter" + std::to_string(p.param); });

}  // namespace
}  // namespace dash::game
