/*
 * Drives the mixer by hand, with no audio device: a test starts voices, pulls stereo blocks of a
 * chosen size and compares the samples. Voices are expected to move on only as blocks are mixed,
 * so the order of Play, Stop and Mix calls is the timeline. Constant clips make sums and gains
 * easy to predict, while ramp clips reveal a wrong read position. Tests that expect exact sums
 * keep them at or below the soft-clip knee of 0.8, because louder sums are bent.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace dash {
namespace {

std::shared_ptr<const AudioClip> ConstantClip(float value, int frames,
                                              int sampleRate = kSampleRate) {
  return std::make_shared<const AudioClip>("constant", std::vector<float>(frames, value),
                                           sampleRate);
}

// Distinct small values so any misplaced sample shows, all below the soft-clip knee.
std::shared_ptr<const AudioClip> RampClip(int frames) {
  std::vector<float> samples(frames);
  for (int n = 0; n < frames; ++n) samples[n] = 0.5f * static_cast<float>(n + 1) / frames;
  return std::make_shared<const AudioClip>("ramp", std::move(samples));
}

class AudioMixerTest : public ::testing::Test {
 protected:
  // Mixes `frames` frames and returns the left channel, checking right matches it.
  std::vector<float> MixLeft(int frames) {
    // The 123 fill lies far outside full scale, so a frame the mixer skips, or adds to instead of
    // overwriting, shows up in the result.
    std::vector<float> stereo(static_cast<std::size_t>(frames) * 2, 123.0f);
    mixer_.Mix(stereo.data(), frames);
    std::vector<float> left(frames);
    for (int n = 0; n < frames; ++n) {
      left[n] = stereo[2 * n];
      // This has to be EXPECT: the ASSERT macros return void and do not compile in a function that
      // returns a vector.
      EXPECT_EQ(stereo[2 * n], stereo[2 * n + 1]) << "frame " << n;
    }
    return left;
  }

  AudioMixer mixer_;
};

TEST_F(AudioMixerTest, SilentWithoutVoicesOverwritingTheBuffer) {
  for (float sample : MixLeft(64)) EXPECT_EQ(sample, 0.0f);
}

TEST_F(AudioMixerTest, SumsVoicesAndRemovesAFinishedOneShot) {
  const VoiceId shortVoice = mixer_.Play(ConstantClip(0.25f, 100), 1.0f, false);
  const VoiceId longVoice = mixer_.Play(ConstantClip(0.125f, 300), 1.0f, false);
  ASSERT_NE(shortVoice, kNoVoice);
  ASSERT_NE(longVoice, shortVoice);

  // Frames 0 to 99 carry both voices, 0.25 + 0.125 = 0.375. From frame 100 only the longer one is
  // left, so a single block has to cope with a voice ending partway through.
  const std::vector<float> out = MixLeft(150);
  for (int n = 0; n < 100; ++n) ASSERT_FLOAT_EQ(out[n], 0.375f) << "frame " << n;
  for (int n = 100; n < 150; ++n) ASSERT_FLOAT_EQ(out[n], 0.125f) << "frame " << n;
  EXPECT_FALSE(mixer_.IsPlaying(shortVoice));
  EXPECT_TRUE(mixer_.IsPlaying(longVoice));
  EXPECT_EQ(mixer_.PlayingCount(), 1);
}

TEST_F(AudioMixerTest, OneShotEndingOnTheBufferEdgeIsFinishedAtOnce) {
  // Clip and block are both 64 frames, so the voice must be dropped as its last frame is mixed,
  // not when a later block finds nothing left to read.
  const VoiceId voice = mixer_.Play(ConstantClip(0.25f, 64), 1.0f, false);
  MixLeft(64);
  EXPECT_FALSE(mixer_.IsPlaying(voice));
  EXPECT_EQ(mixer_.PlayingCount(), 0);
}

TEST_F(AudioMixerTest, OverlappingOneShotsOfOneClipDoNotCutEachOther) {
  const auto clip = RampClip(100);
  const VoiceId first = mixer_.Play(clip, 1.0f, false);
  MixLeft(40);
  const VoiceId second = mixer_.Play(clip, 1.0f, false);
  const std::vector<float> out = MixLeft(60);
  // The largest sum comes at n = 59: 0.5 from the first voice plus 0.3 from the second, 0.8 in
  // all, which just reaches the knee. A shorter first block would overlap louder parts of the ramp
  // and the plain sum would no longer hold.
  for (int n = 0; n < 60; ++n) {
    ASSERT_FLOAT_EQ(out[n], clip->Samples()[40 + n] + clip->Samples()[n]) << "frame " << n;
  }
  EXPECT_FALSE(mixer_.IsPlaying(first));
  EXPECT_TRUE(mixer_.IsPlaying(second));
}

TEST_F(AudioMixerTest, LoopWrapsSeamlesslyAcrossOddBufferSizes) {
  const auto clip = RampClip(100);
  const VoiceId voice = mixer_.Play(clip, 1.0f, true);
  std::vector<float> out;
  // The blocks end at output frames 37, 38, 138, 201 and 350, so the wraps at 100, 200 and 300 all
  // fall inside a block, the one at 200 a single frame before its end.
  for (int chunk : {37, 1, 100, 63, 149}) {
    const std::vector<float> part = MixLeft(chunk);
    out.insert(out.end(), part.begin(), part.end());
  }
  ASSERT_EQ(out.size(), 350u);
  for (std::size_t n = 0; n < out.size(); ++n) {
    // Exact equality is intended: at the mixing rate and full volume a sample must come through
    // unchanged, and a repeated or dropped frame at a wrap would shift all that follow.
    ASSERT_EQ(out[n], clip->Samples()[n % 100]) << "frame " << n;
  }
  EXPECT_TRUE(mixer_.IsPlaying(voice));
}

struct VolumeCase {
  float voiceVolume;
  float masterVolume;
  float expected;  // for a 0.5 clip
};

class AudioMixerVolumeTest : public AudioMixerTest,
                             public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(AudioMixerVolumeTest, ScalesByVoiceAndMasterVolumeClampedToUnitRange) {
  const VolumeCase& c = GetParam();
  mixer_.SetMasterVolume(c.masterVolume);
  mixer_.Play(ConstantClip(0.5f, 32), c.voiceVolume, false);
  for (float sample : MixLeft(16)) ASSERT_FLOAT_EQ(sample, c.expected);
}

// Negative and NaN volumes count as 0 and volumes above 1 count as 1. In the 1.6 row a missing
// clamp would give 0.5 * 1.6 = 0.8, still unbent by the soft clip, so the error could not hide
// behind it.
INSTANTIATE_TEST_SUITE_P(
    Volumes, AudioMixerVolumeTest,
    ::testing::Values(VolumeCase{1.0f, 1.0f, 0.5f}, VolumeCase{0.5f, 1.0f, 0.25f},
                      VolumeCase{1.0f, 0.5f, 0.25f}, VolumeCase{0.5f, 0.5f, 0.125f},
                      VolumeCase{0.0f, 1.0f, 0.0f}, VolumeCase{1.0f, 0.0f, 0.0f},
                      VolumeCase{-2.0f, 1.0f, 0.0f}, VolumeCase{1.0f, -1.0f, 0.0f},
                      VolumeCase{NAN, 1.0f, 0.0f}, VolumeCase{1.0f, 3.0f, 0.5f},
                      VolumeCase{1.6f, 1.0f, 0.5f}));

TEST_F(AudioMixerTest, SetVolumeChangesAPlayingVoiceFromTheNextFrame) {
  const VoiceId voice = mixer_.Play(ConstantClip(0.5f, 100), 1.0f, false);
  MixLeft(10);
  mixer_.SetVolume(voice, 0.25f);
  // The very first frame must already be at 0.5 * 0.25 = 0.125, so a gradual volume ramp in the
  // mixer would fail here.
  for (float sample : MixLeft(10)) ASSERT_FLOAT_EQ(sample, 0.125f);
}

TEST_F(AudioMixerTest, SoftClipKeepsLoudSumsInsideFullScaleAndPreservesOrder) {
  float previous = 0.0f;
  for (int voices = 1; voices <= 20; ++voices) {
    // A fresh mixer for each count keeps earlier voices out of the sum. One voice gives 0.45 and
    // stays under the knee, two give 0.9 and are already bent, and twenty give 9.0, which must
    // land above 0.99 without passing 1.
    AudioMixer mixer;
    for (int v = 0; v < voices; ++v) mixer.Play(ConstantClip(0.45f, 8), 1.0f, false);
    std::vector<float> stereo(16);
    mixer.Mix(stereo.data(), 8);
    const float sample = stereo[0];
    const float rawSum = 0.45f * voices;
    EXPECT_LE(sample, 1.0f) << voices << " voices";
    // Not strictly greater, since outputs close to 1 may round to the same float.
    EXPECT_GE(sample, previous) << voices << " voices";
    if (rawSum <= 0.8f) {
      EXPECT_FLOAT_EQ(sample, rawSum) << "below the knee the sum is untouched";
    } else {
      EXPECT_LT(sample, rawSum) << voices << " voices";
    }
    previous = sample;
  }
  EXPECT_GT(previous, 0.99f);
}

TEST_F(AudioMixerTest, SoftClipIsSymmetricForNegativeSums) {
  // Six voices sum to -6, deep in the clipped range, so the result must sit close to -1 without
  // passing it.
  for (int v = 0; v < 6; ++v) mixer_.Play(ConstantClip(-1.0f, 8), 1.0f, false);
  for (float sample : MixLeft(8)) {
    EXPECT_GE(sample, -1.0f);
    EXPECT_LT(sample, -0.99f);
  }
}

TEST_F(AudioMixerTest, StopMidClipFadesOutQuicklyThenSilence) {
  const VoiceId voice = mixer_.Play(ConstantClip(0.5f, 10000), 1.0f, false);
  const std::vector<float> before = MixLeft(100);
  EXPECT_FLOAT_EQ(before.back(), 0.5f);
  mixer_.Stop(voice);
  // The voice reports as stopped straight away, although later blocks still have to mix its fade.
  EXPECT_FALSE(mixer_.IsPlaying(voice));

  // The 50 extra frames prove that the fade ends in exact zeros within kStopFadeFrames. The fade
  // may hold level between frames but must never rise.
  const std::vector<float> fade = MixLeft(AudioMixer::kStopFadeFrames + 50);
  EXPECT_LE(fade.front(), 0.5f);
  for (int n = 1; n < AudioMixer::kStopFadeFrames; ++n) ASSERT_LE(fade[n], fade[n - 1]);
  for (std::size_t n = AudioMixer::kStopFadeFrames; n < fade.size(); ++n) {
    ASSERT_EQ(fade[n], 0.0f) << "frame " << n;
  }
  mixer_.Stop(voice);  // stopping twice is harmless
  // A volume change after the stop must not bring the voice back.
  mixer_.SetVolume(voice, 1.0f);
  for (float sample : MixLeft(10)) ASSERT_EQ(sample, 0.0f);
}

TEST_F(AudioMixerTest, StopAllSilencesLoopsAndOneShots) {
  const VoiceId loop = mixer_.Play(RampClip(50), 1.0f, true);
  const VoiceId oneShot = mixer_.Play(ConstantClip(0.25f, 5000), 1.0f, false);
  mixer_.StopAll();
  EXPECT_FALSE(mixer_.IsPlaying(loop));
  EXPECT_FALSE(mixer_.IsPlaying(oneShot));
  // This block uses up the fades of both voices, so the next one has to be exactly zero.
  MixLeft(AudioMixer::kStopFadeFrames);
  for (float sample : MixLeft(32)) ASSERT_EQ(sample, 0.0f);
  EXPECT_EQ(mixer_.PlayingCount(), 0);
}

TEST_F(AudioMixerTest, BeyondTheLimitTheOldestOneShotGoesNeverALoop) {
  const VoiceId music = mixer_.Play(RampClip(100), 0.1f, true);
  std::vector<VoiceId> shots;
  // This starts 66 shots beside the loop, 67 voices against a limit of 64, so three must go.
  // Nothing is mixed here, so no shot can end by itself and each one that stops was evicted.
  for (int n = 0; n < kVoiceLimit + 2; ++n) {
    shots.push_back(mixer_.Play(ConstantClip(0.001f, 1000), 1.0f, false));
  }
  EXPECT_TRUE(mixer_.IsPlaying(music));
  // The loop plus 63 one-shots fill the limit; the first three shots made room in start order.
  EXPECT_FALSE(mixer_.IsPlaying(shots[0]));
  EXPECT_FALSE(mixer_.IsPlaying(shots[1]));
  EXPECT_FALSE(mixer_.IsPlaying(shots[2]));
  for (std::size_t n = 3; n < shots.size(); ++n) EXPECT_TRUE(mixer_.IsPlaying(shots[n])) << n;
  EXPECT_EQ(mixer_.PlayingCount(), kVoiceLimit);
}

TEST_F(AudioMixerTest, LoopsAloneMayExceedTheLimit) {
  std::vector<VoiceId> loops;
  // With 65 loops there is no one-shot to evict, yet the next Play still succeeds. Voices at
  // volume 0 go on counting as playing.
  for (int n = 0; n < kVoiceLimit + 1; ++n) loops.push_back(mixer_.Play(RampClip(10), 0.0f, true));
  const VoiceId shot = mixer_.Play(ConstantClip(0.1f, 10), 1.0f, false);
  for (VoiceId loop : loops) EXPECT_TRUE(mixer_.IsPlaying(loop));
  EXPECT_TRUE(mixer_.IsPlaying(shot));
}

TEST_F(AudioMixerTest, RejectsMissingOrEmptyClipsAndIgnoresUnknownIds) {
  EXPECT_EQ(mixer_.Play(nullptr, 1.0f, false), kNoVoice);
  // An empty clip is refused even as a loop, where there would be no frame to wrap to.
  EXPECT_EQ(mixer_.Play(ConstantClip(0.5f, 0), 1.0f, true), kNoVoice);
  EXPECT_FALSE(mixer_.IsPlaying(kNoVoice));
  mixer_.Stop(kNoVoice);
  mixer_.Stop(987654);
  mixer_.SetVolume(987654, 0.5f);
  EXPECT_FALSE(mixer_.IsPlaying(987654));
  EXPECT_EQ(mixer_.PlayingCount(), 0);
  // A null buffer and a zero frame count must both return without writing.
  mixer_.Mix(nullptr, 100);
  std::vector<float> untouched(4, 7.0f);
  mixer_.Mix(untouched.data(), 0);
  EXPECT_EQ(untouched, std::vector<float>(4, 7.0f));
}

TEST_F(AudioMixerTest, IdsAreNeverReused) {
  const VoiceId first = mixer_.Play(ConstantClip(0.1f, 4), 1.0f, false);
  // Eight frames finish the 4-frame clip before the second voice starts, so a recycled id would
  // make the old handle report the new voice as playing.
  MixLeft(8);
  const VoiceId second = mixer_.Play(ConstantClip(0.1f, 4), 1.0f, false);
  EXPECT_NE(first, second);
  EXPECT_FALSE(mixer_.IsPlaying(first));
  EXPECT_TRUE(mixer_.IsPlaying(second));
}

TEST_F(AudioMixerTest, ClipAtHalfTheRatePlaysTwiceAsLongInterpolated) {
  const auto clip = std::make_shared<const AudioClip>("half", std::vector<float>{0.2f, 0.4f, 0.6f},
                                                      kSampleRate / 2);
  const VoiceId voice = mixer_.Play(clip, 1.0f, false);
  const std::vector<float> out = MixLeft(8);
  // Each output frame advances half a clip frame, so odd outputs are midpoints, such as 0.3
  // between 0.2 and 0.4. Position 2.5 lies past the last sample and blends 0.6 with silence to
  // give 0.3, after which the voice is over.
  const std::vector<float> expected = {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.3f, 0.0f, 0.0f};
  for (std::size_t n = 0; n < expected.size(); ++n) EXPECT_FLOAT_EQ(out[n], expected[n]) << n;
  EXPECT_FALSE(mixer_.IsPlaying(voice));
}

TEST_F(AudioMixerTest, LoopAtAnotherRateInterpolatesAcrossTheWrap) {
  const auto clip =
      std::make_shared<const AudioClip>("half", std::vector<float>{0.2f, 0.4f}, kSampleRate / 2);
  mixer_.Play(clip, 1.0f, true);
  const std::vector<float> out = MixLeft(9);
  // Position 1.5 blends the last sample, 0.4, with the first, 0.2, giving 0.3 rather than fading
  // toward silence. The pattern therefore repeats every four output frames.
  const std::vector<float> expected = {0.2f, 0.3f, 0.4f, 0.3f, 0.2f, 0.3f, 0.4f, 0.3f, 0.2f};
  for (std::size_t n = 0; n < expected.size(); ++n) EXPECT_FLOAT_EQ(out[n], expected[n]) << n;
}

}  // namespace
}  // namespace dash
