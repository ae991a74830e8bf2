/*
 * Checks the device that makes no sound but logs each accepted play and times voices by a clock
 * the test moves with Advance. Game tests can then ask what was played, when and how loudly
 * without real time passing. The log and the live voices are separate state, so clearing one
 * leaves the other alone. Clip and voice-limit rules have to match the mixer's, or tests using
 * this device would see different voices survive.
 */
#include "engine/audio/recording_audio_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace dash {
namespace {

// 0.3 s at the mixing rate.
std::shared_ptr<const AudioClip> Clip(const char* name, int frames = 13230) {
  return std::make_shared<const AudioClip>(name, std::vector<float>(frames, 0.1f));
}

TEST(RecordingAudioDeviceTest, RecordsEveryPlayWithItsTime) {
  RecordingAudioDevice device;
  const VoiceId jump = device.Play(Clip("jump"), 0.8f, false);
  // Both later plays are stamped 0.5, while the first keeps 0.0.
  device.Advance(0.5);
  const VoiceId music = device.Play(Clip("music"), 2.0f, true);
  const VoiceId jumpAgain = device.Play(Clip("jump"), 1.0f, false);

  ASSERT_EQ(device.Plays().size(), 3u);
  const RecordedPlay& first = device.Plays()[0];
  EXPECT_EQ(first.id, jump);
  EXPECT_EQ(first.clipName, "jump");
  EXPECT_FLOAT_EQ(first.volume, 0.8f);
  EXPECT_FALSE(first.loop);
  EXPECT_DOUBLE_EQ(first.timeSeconds, 0.0);
  EXPECT_EQ(device.Plays()[1].id, music);
  EXPECT_TRUE(device.Plays()[1].loop);
  EXPECT_FLOAT_EQ(device.Plays()[1].volume, 1.0f) << "volume is recorded as clamped";
  EXPECT_DOUBLE_EQ(device.Plays()[1].timeSeconds, 0.5);
  EXPECT_EQ(device.Plays()[2].id, jumpAgain);
  EXPECT_NE(jump, jumpAgain);

  device.ClearPlays();
  EXPECT_TRUE(device.Plays().empty());
  EXPECT_TRUE(device.IsPlaying(music)) << "clearing the record does not stop anything";
}

TEST(RecordingAudioDeviceTest, OneShotFinishesOnceItsLengthHasPassed) {
  RecordingAudioDevice device;
  const VoiceId shot = device.Play(Clip("hit", kSampleRate / 4), 1.0f, false);
  const VoiceId loop = device.Play(Clip("music"), 1.0f, true);
  // Game frames at 60 Hz: fifteen of them add up to a hair under 0.25 in floating point, which
  // must still count as the clip's full length.
  for (int frame = 1; frame < 15; ++frame) {
    device.Advance(1.0 / 60.0);
    // After fourteen steps about 0.233 s have passed and the shot must still be playing, so any
    // rounding tolerance has to stay well below one game frame.
    EXPECT_TRUE(device.IsPlaying(shot)) << "frame " << frame;
  }
  device.Advance(1.0 / 60.0);
  EXPECT_FALSE(device.IsPlaying(shot));
  device.Advance(1000.0);
  EXPECT_TRUE(device.IsPlaying(loop));
  EXPECT_NEAR(device.NowSeconds(), 1000.25, 1e-9);
}

TEST(RecordingAudioDeviceTest, StopAndStopAllEndVoicesEarly) {
  RecordingAudioDevice device;
  const VoiceId a = device.Play(Clip("a"), 1.0f, false);
  const VoiceId b = device.Play(Clip("b"), 1.0f, true);
  const VoiceId c = device.Play(Clip("c"), 1.0f, false);
  // Stop must end only the voice it names; the loop goes on until StopAll.
  device.Stop(a);
  EXPECT_FALSE(device.IsPlaying(a));
  EXPECT_TRUE(device.IsPlaying(b));
  device.StopAll();
  EXPECT_FALSE(device.IsPlaying(b));
  EXPECT_FALSE(device.IsPlaying(c));
}

TEST(RecordingAudioDeviceTest, FollowsTheMixerRulesForBadClipsAndTheVoiceLimit) {
  RecordingAudioDevice device;
  EXPECT_EQ(device.Play(nullptr, 1.0f, false), kNoVoice);
  EXPECT_EQ(device.Play(Clip("empty", 0), 1.0f, false), kNoVoice);
  // Refused plays must not enter the log either.
  EXPECT_TRUE(device.Plays().empty());

  const VoiceId music = device.Play(Clip("music"), 1.0f, true);
  std::vector<VoiceId> shots;
  // One loop and 64 shots exceed the limit by one, so only the oldest shot is evicted. The clock
  // never moves here, so no shot can simply run out.
  for (int n = 0; n < kVoiceLimit; ++n) shots.push_back(device.Play(Clip("shot"), 1.0f, false));
  EXPECT_TRUE(device.IsPlaying(music));
  EXPECT_FALSE(device.IsPlaying(shots.front()));
  EXPECT_TRUE(device.IsPlaying(shots[1]));
  EXPECT_TRUE(device.IsPlaying(shots.back()));
}

TEST(RecordingAudioDeviceTest, RejectsClockStepsBackwardsOrNotFinite) {
  RecordingAudioDevice device;
  device.Advance(1.0);
  // NaN needs its own case because a plain test for a negative step is false for it.
  for (double bad : {-0.001, std::nan(""), std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(device.Advance(bad), std::invalid_argument) << bad;
  }
  // A refused step must leave the clock where it was, at 1.0.
  EXPECT_DOUBLE_EQ(device.NowSeconds(), 1.0);
}

TEST(RecordingAudioDeviceTest, IsSilentAndClampsMasterVolume) {
  RecordingAudioDevice device;
  EXPECT_TRUE(device.IsSilent());
  device.SetMasterVolume(0.4f);
  EXPECT_FLOAT_EQ(device.MasterVolume(), 0.4f);
  // Clamped to 1 on setting, so the getter returns the value in force.
  device.SetMasterVolume(5.0f);
  EXPECT_FLOAT_EQ(device.MasterVolume(), 1.0f);
}

}  // namespace
}  // namespace dash
