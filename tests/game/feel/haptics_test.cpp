// The buzz of a hit and of a hurt, in the fighter's real scene, through the device's haptics (a
// recording stand-in here), and none at all with haptics switched off.
#include <gtest/gtest.h>

#include <memory>

#include "engine/services/recording_haptics.h"
#include "tests/game/feel/feel_scene.h"

namespace dash::game {
namespace {

class HapticPulses : public test::FeelScene, public ::testing::WithParamInterface<bool> {};

TEST_P(HapticPulses, AHitBuzzesShortAHurtLongerAndNothingWhenSwitchedOff) {
  const bool on = GetParam();
  PlayerSettings::Current().haptics = on;
  auto haptics = std::make_shared<RecordingHaptics>();
  world.rt().SetService<Haptics>(haptics);
  Play(0);
  ASSERT_TRUE(StrikeDown(1.2f));
  const size_t afterHit = haptics->pulses().size();
  Hurt();
  if (!on) {
    EXPECT_TRUE(haptics->pulses().empty());
    return;
  }
  ASSERT_EQ(afterHit, 1u);
  ASSERT_EQ(haptics->pulses().size(), 2u);
  const RecordingHaptics::Buzz hit = haptics->pulses()[0], hurt = haptics->pulses()[1];
  EXPECT_GT(hit.milliseconds, 0);
  EXPECT_GT(hurt.milliseconds, 3 * hit.milliseconds);
  EXPECT_GT(hurt.strength, hit.strength);
  EXPECT_LE(hurt.strength, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Setting, HapticPulses, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "On" : "Off"; });

// A run without haptics on the device (headless, a desktop with no pad) plays as ever.
TEST_F(HapticPulses, ADeviceWithoutHapticsIsNoBother) {
  Play(0);
  EXPECT_TRUE(StrikeDown(1.2f));
  Hurt();
  EXPECT_FALSE(Health::Instance->isDie);
}

}  // namespace
}  // namespace dash::game
