/*
 * Exercises the SDL-backed device both on SDL's dummy driver and with a driver name that cannot be
 * opened. In the second case the device goes silent, gives a single warning and keeps timing
 * voices by a clock, so callers need no special path. The driver comes from a process-wide
 * environment variable, which each test sets before constructing a device and the fixture restores
 * afterwards.
 */
#include "engine/audio/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dash {
namespace {

std::shared_ptr<const AudioClip> Clip(int frames) {
  return std::make_shared<const AudioClip>("clip", std::vector<float>(frames, 0.1f));
}

// Picks the SDL audio driver for one test and puts the caller's choice back afterwards.
class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string because a later setenv may invalidate the pointer from getenv. If the
    // variable was unset, saved_ stays empty and TearDown unsets it again.
    if (const char* current = std::getenv("SDL_AUDIODRIVER")) saved_ = current;
  }
  void TearDown() override {
    if (saved_) {
      setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }
  // Call this before constructing a device, since SDL picks its driver when audio starts.
  static void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

 private:
  std::optional<std::string> saved_;
};

TEST_F(SdlAudioDeviceTest, OpensOnTheDummyDriverAndEveryCallWorks) {
  UseDriver("dummy");
  SdlAudioDevice device;
  // The streamed message is evaluated only on failure, so it does not use up a warning that the
  // next line should see.
  ASSERT_FALSE(device.IsSilent()) << device.TakeWarning().value_or("");
  EXPECT_EQ(device.TakeWarning(), std::nullopt);

  // Ten seconds long, so the callback cannot finish it while the test looks.
  const VoiceId voice = device.Play(Clip(10 * kSampleRate), 0.5f, false);
  // At 100 frames this loop lasts about 2 ms, so it may wrap many times during the test and must
  // still count as playing.
  const VoiceId loop = device.Play(Clip(100), 0.5f, true);
  ASSERT_NE(voice, kNoVoice);
  EXPECT_TRUE(device.IsPlaying(voice));
  EXPECT_TRUE(device.IsPlaying(loop));
  device.SetVolume(voice, 0.2f);
  device.SetMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(device.MasterVolume(), 0.5f);
  device.Stop(voice);
  EXPECT_FALSE(device.IsPlaying(voice));
  device.StopAll();
  EXPECT_FALSE(device.IsPlaying(loop));
  EXPECT_EQ(device.Play(nullptr, 1.0f, false), kNoVoice);
}

TEST_F(SdlAudioDeviceTest, MissingDriverGoesSilentWithOneWarningAndEveryCallWorks) {
  UseDriver("nosuchdriver");
  // Declared before the device because the clock lambda holds a reference to it. Changing it moves
  // time for the silent device without sleeping.
  std::uint64_t nowMs = 5000;
  SdlAudioDevice device(SdlAudioDeviceOptions{.onWarning = {}, .clockMs = [&] { return nowMs; }});
  EXPECT_TRUE(device.IsSilent());

  const std::optional<std::string> warning = device.TakeWarning();
  ASSERT_TRUE(warning.has_value());
  EXPECT_NE(warning->find("audio disabled"), std::string::npos) << *warning;
  EXPECT_EQ(warning->find('\n'), std::string::npos);
  EXPECT_EQ(device.TakeWarning(), std::nullopt) << "the warning is handed out once";

  // 0.5 s one-shot, timed by the clock while silent.
  const VoiceId shot = device.Play(Clip(kSampleRate / 2), 1.0f, false);
  const VoiceId loop = device.Play(Clip(100), 1.0f, true);
  ASSERT_NE(shot, kNoVoice);
  ASSERT_NE(loop, shot);
  EXPECT_TRUE(device.IsPlaying(shot));
  // The clip is 500 ms long: it still plays at 499 and is over at exactly 500.
  nowMs += 499;
  EXPECT_TRUE(device.IsPlaying(shot));
  nowMs += 1;
  EXPECT_FALSE(device.IsPlaying(shot));
  // A full minute passes, far beyond the loop's 2 ms, and it must still be playing.
  nowMs += 60000;
  EXPECT_TRUE(device.IsPlaying(loop));

  device.SetVolume(loop, 0.3f);
  device.SetMasterVolume(0.25f);
  EXPECT_FLOAT_EQ(device.MasterVolume(), 0.25f);
  device.Stop(loop);
  EXPECT_FALSE(device.IsPlaying(loop));
  const VoiceId another = device.Play(Clip(100), 1.0f, true);
  device.StopAll();
  EXPECT_FALSE(device.IsPlaying(another));
  EXPECT_EQ(device.Play(nullptr, 1.0f, false), kNoVoice);
  EXPECT_EQ(device.TakeWarning(), std::nullopt) << "calls while silent add no warnings";
}

TEST_F(SdlAudioDeviceTest, WarningGoesToTheCallbackExactlyOnce) {
  UseDriver("nosuchdriver");
  // The callback refers to this vector, so it has to outlive the device and is declared first.
  std::vector<std::string> warnings;
  SdlAudioDevice device(SdlAudioDeviceOptions{
      .onWarning = [&](const std::string& line) { warnings.push_back(line); }, .clockMs = {}});
  device.Play(Clip(100), 1.0f, false);
  EXPECT_FALSE(device.IsPlaying(kNoVoice));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("audio disabled"), std::string::npos);
  EXPECT_EQ(device.TakeWarning(), std::nullopt) << "not repeated through TakeWarning";
}

TEST_F(SdlAudioDeviceTest, DevicesComeAndGoWithoutLeakingTheAudioSubsystem) {
  UseDriver("dummy");
  {
    SdlAudioDevice first;
    EXPECT_FALSE(first.IsSilent());
  }
  UseDriver("nosuchdriver");
  {
    SdlAudioDevice silent;
    EXPECT_TRUE(silent.IsSilent());
  }
  UseDriver("dummy");
  SdlAudioDevice again;
  EXPECT_FALSE(again.IsSilent()) << "a silent device must not leave SDL audio half started";
}

}  // namespace
}  // namespace dash
