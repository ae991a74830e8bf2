/*
 * Pins how a clip's length follows from sample count and rate, and how odd samples and rates are
 * handled.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace dash {
namespace {

// With no rate given 22050 frames last 0.5 s, so the default is 44100.
TEST(AudioClipTest, LengthFollowsFramesAndRate) {
  EXPECT_FLOAT_EQ(AudioClip("a", std::vector<float>(22050)).Length(), 0.5f);
  EXPECT_FLOAT_EQ(AudioClip("b", std::vector<float>(22050), 22050).Length(), 1.0f);
  EXPECT_EQ(AudioClip("c", {}).Length(), 0.0f);
  EXPECT_TRUE(AudioClip("c", {}).IsEmpty());
}

// NaN fails every comparison, so clamping alone need not catch it.
TEST(AudioClipTest, KeepsSamplesInFullScaleAndNaNSilent) {
  const AudioClip clip("loud", {2.0f, -3.0f, NAN, 0.25f, INFINITY});
  EXPECT_EQ(clip.Samples(), (std::vector<float>{1.0f, -1.0f, 0.0f, 0.25f, 1.0f}));
  EXPECT_EQ(clip.Name(), "loud");
}

TEST(AudioClipTest, RejectsARateThatIsNotPositive) {
  EXPECT_THROW(AudioClip("x", {0.0f}, 0), std::invalid_argument);
  EXPECT_THROW(AudioClip("x", {0.0f}, -44100), std::invalid_argument);
}

}  // namespace
}  // namespace dash
