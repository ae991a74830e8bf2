/*
 * Runs audio sources inside a runtime whose sound goes to a recording device, so playback is
 * judged from logged plays and a clock moved by Advance. Where sound is expected, the device is
 * registered before the source plays.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/audio/synth.h"
#include "engine/core/runtime.h"

namespace dash::test {
namespace {

TEST(AudioSource, MusicPlaysWhileTheSourceIsSwitchedOn) {
  Runtime rt;
  auto device = std::make_shared<RecordingAudioDevice>();
  rt.SetService<AudioDevice>(device);
  GameObject& manager = rt.CreateObject("SoundManager");
  auto& music = manager.AddComponent<AudioSource>();
  music.clip = synth::ToClip("music", synth::Silence(2.0));
  music.loop = true;
  music.playOnAwake = true;
  // Switching off and on again starts the clip, and the size check below requires one recorded
  // play, not one per switch.
  music.set_enabled(false);
  music.set_enabled(true);
  EXPECT_TRUE(music.isPlaying());
  device->Advance(10);
  EXPECT_TRUE(music.isPlaying());  // loops
  music.set_enabled(false);
  EXPECT_FALSE(music.isPlaying());
  ASSERT_EQ(device->Plays().size(), 1u);
  EXPECT_TRUE(device->Plays()[0].loop);
}

TEST(AudioSource, OneShotEndsAfterItsLengthAndNoDeviceMeansSilence) {
  Runtime rt;
  auto device = std::make_shared<RecordingAudioDevice>();
  rt.SetService<AudioDevice>(device);
  auto& shot = rt.CreateObject("One shot audio").AddComponent<AudioSource>();
  shot.clip = synth::ToClip("hit1", synth::Silence(0.25));
  shot.set_volume(0.6f);
  shot.Play();
  EXPECT_TRUE(shot.isPlaying());
  EXPECT_FLOAT_EQ(device->Plays()[0].volume, 0.6f);
  device->Advance(0.3);
  EXPECT_FALSE(shot.isPlaying());

  // This runtime gets no audio device, so Play must do nothing rather than fail.
  Runtime quiet;
  auto& s = quiet.CreateObject("x").AddComponent<AudioSource>();
  s.clip = synth::ToClip("click", synth::Silence(0.1));
  s.Play();
  EXPECT_FALSE(s.isPlaying());
}

}  // namespace
}  // namespace dash::test
