/*
 * Checks the built sound clips by measuring their samples, then checks how they are installed into
 * a sound manager. The first group reads the shared clip set and tests length, level, brightness,
 * likeness and the seam of the music loop, so no one has to listen. InstallTest then puts the
 * clips into a manager in a simulated world and counts recorded plays to see when the music
 * starts. One further test writes the clips as WAV files, and only if an environment variable
 * names a folder.
 */
#include "game/sound/sound_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/runtime.h"
#include "game/data/data_script.h"
#include "game/sound/music_track.h"
#include "game/sound/sound_manager.h"
#include "game/sound/sound_shaping.h"
#include "tests/game/sound/clip_analysis.h"
#include "tests/game/sound/manager_fields.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

using test::BrightnessHz;
using test::Peak;
using test::Samples;
using test::Slice;

const SoundClips& Clips() { return SoundClips::Shared(); }

// An unknown name is reported as a failure without stopping the test; the static empty vector
// keeps the returned reference valid.
const Samples& Of(const std::string& name) {
  for (const auto& clip : Clips().Effects()) {
    if (clip->Name() == name) return clip->Samples();
  }
  ADD_FAILURE() << "no clip " << name;
  static const Samples none;
  return none;
}

bool IsHit(const std::string& name) { return name == "hit1" || name == "hit2" || name == "hit3"; }

TEST(SoundClipsTest, ThirtyEffectsNamedAfterTheManagersFieldsInOrder) {
  const auto effects = Clips().Effects();
  ASSERT_EQ(effects.size(), test::ManagerClipFields().size());
  for (size_t i = 0; i < effects.size(); ++i) {
    ASSERT_NE(effects[i], nullptr);
    EXPECT_EQ(effects[i]->Name(), test::ManagerClipFields()[i].name);
  }
}

TEST(SoundClipsTest, EveryEffectIsShortAudibleUnclippedAndStartsAndEndsInSilence) {
  for (const auto& clip : Clips().Effects()) {
    SCOPED_TRACE(clip->Name());
    // The small margins absorb the rounding of a clip's length to whole samples.
    EXPECT_GE(clip->Length(), 0.1f - 1e-4f);
    EXPECT_LE(clip->Length(), 1.2f + 1e-4f);
    const Samples& s = clip->Samples();
    // Checked apart from the peak because Peak passes over NaN: std::max(peak, NaN) keeps the old
    // peak.
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float x) { return std::isfinite(x); }));
    EXPECT_LE(Peak(s), 0.96f);
    EXPECT_GE(Peak(s), 0.3f);
    // A clip that began or ended far from zero would be heard as a click.
    EXPECT_LT(std::fabs(s.front()), 0.01f);
    EXPECT_LT(std::fabs(s.back()), 0.01f);
  }
}

TEST(SoundClipsTest, HitsAreTheLoudestEffects) {
  // The weakest hit is set against the strongest of the other effects, in peak and in loudness, so
  // a hit that wins by a single tall spike still fails.
  float quietestHitPeak = 1, loudestOtherPeak = 0;
  float quietestHitLoudness = 1, loudestOtherLoudness = 0;
  for (const auto& clip : Clips().Effects()) {
    const float peak = Peak(clip->Samples());
    const float loudness = sound::Loudness(clip->Samples());
    if (IsHit(clip->Name())) {
      quietestHitPeak = std::min(quietestHitPeak, peak);
      quietestHitLoudness = std::min(quietestHitLoudness, loudness);
    } else {
      loudestOtherPeak = std::max(loudestOtherPeak, peak);
      loudestOtherLoudness = std::max(loudestOtherLoudness, loudness);
    }
  }
  EXPECT_GT(quietestHitPeak, loudestOtherPeak);
  EXPECT_GT(quietestHitLoudness, loudestOtherLoudness);
}

TEST(SoundClipsTest, NoTwoEffectsAreAlike) {
  const auto effects = Clips().Effects();
  // Starting j after i compares each pair once: 30 clips give 435 pairs. Similarity uses the
  // absolute value, so an inverted copy counts as alike too.
  for (size_t i = 0; i < effects.size(); ++i) {
    for (size_t j = i + 1; j < effects.size(); ++j) {
      EXPECT_LT(test::Similarity(effects[i]->Samples(), effects[j]->Samples()), 0.8)
          << effects[i]->Name() << " vs " << effects[j]->Name();
    }
  }
}

// Pairs where the first must sound clearly brighter than the second.
struct Brighter {
  const char* bright;
  const char* dark;
};

TEST(SoundClipsTest, EachSoundHasTheColourItsNameSays) {
  const Brighter pairs[] = {
      {"click", "bombSound"},     {"kunai", "bombSound"},        {"hit2", "hit1"},
      {"hit2", "hit3"},           {"skarn", "umbrix"},           {"kunaiDrop", "hit3"},
      {"coinSound", "sealSound"}, {"elkinVeylEffect", "umbrix"}, {"handSealSound", "sealSound"},
  };
  for (const Brighter& p : pairs) {
    // The margin is a ratio: against a dark sound measuring 400 Hz, the bright one must measure
    // above 600 Hz.
    EXPECT_GT(BrightnessHz(Of(p.bright)), 1.5f * BrightnessHz(Of(p.dark)))
        << p.bright << " vs " << p.dark;
  }
  // The thumps carry their weight below 150 Hz; the click and the chimes have none there.
  for (const char* heavy : {"bombSound", "hit1", "hit3"}) {
    EXPECT_GT(test::LowShare(Of(heavy), 150), 0.4) << heavy;
  }
  for (const char* light : {"click", "kunai", "coinSound", "kunaiDrop"}) {
    EXPECT_LT(test::LowShare(Of(light), 150), 0.05) << light;
  }
}

TEST(SoundClipsTest, CoinStepsUpToASecondNoteAndTeleportSweepsUpward) {
  const Samples& coin = Of("coinSound");
  // The two windows lie on either side of the note change. The allowed ratio of 1.15 to 1.6 is a
  // step up of roughly 2.4 to 8.1 semitones.
  const float first = BrightnessHz(Slice(coin, 0.01f, 0.07f));
  const float second = BrightnessHz(Slice(coin, 0.15f, 0.4f));
  EXPECT_GT(second / first, 1.15f);
  EXPECT_LT(second / first, 1.6f);

  const Samples& teleport = Of("teleport");
  // More than twice the frequency means the sweep climbs over an octave between the two windows.
  EXPECT_GT(BrightnessHz(Slice(teleport, 0.17f, 0.25f)),
            2.0f * BrightnessHz(Slice(teleport, 0.0f, 0.05f)));
}

TEST(SoundClipsTest, MusicIsSixteenFullBarsThatLoopWithoutASeam) {
  const Samples& music = Clips().music->Samples();
  ASSERT_EQ(Clips().music->Name(), "music");
  EXPECT_GE(Clips().music->Length(), 30.0f);
  EXPECT_LE(Clips().music->Length(), 40.0f);
  // The frame count must match exactly, since extra or lacking frames would shift the beat each
  // time the loop comes round.
  EXPECT_EQ(music.size(), static_cast<size_t>(synth::FramesFor(sound::kMusicLoopSeconds)));
  // It sits under the effects.
  EXPECT_LE(Peak(music), sound::kMusicPeak + 1e-4f);
  EXPECT_LT(sound::Loudness(music), sound::Loudness(Of("hit1")));

  // No bar drops out.
  float total = 0;
  std::vector<float> bars;
  for (int bar = 0; bar < sound::kMusicBars; ++bar) {
    const float from = static_cast<float>(bar) * sound::kMusicBarSeconds;
    bars.push_back(test::Rms(Slice(music, from, from + sound::kMusicBarSeconds)));
    total += bars.back();
  }
  for (int bar = 0; bar < sound::kMusicBars; ++bar) {
    // Each bar is held against half the mean level: if 16 bars sum to 1.6, the mean is 0.1 and
    // each bar must exceed 0.05.
    EXPECT_GT(bars[static_cast<size_t>(bar)], 0.5f * total / sound::kMusicBars) << "bar " << bar;
  }

  // The loop's last two notes (C5, D5, with their echoes) ring on into its first beat, as they
  // would if the music really went round. Bar 13 repeats bar 1 note for note but follows a bar
  // that has neither, so it is the yardstick.
  const float bar13 = 12 * sound::kMusicBarSeconds;
  // Adds the levels of notes 72 (C5) and 74 (D5) over the 0.3 s that start at the given time.
  auto lastNotesLevel = [&](float from) {
    const Samples window = Slice(music, from, from + 0.3f);
    return test::ToneLevel(window, sound::NoteHz(72)) + test::ToneLevel(window, sound::NoteHz(74));
  };
  EXPECT_GT(lastNotesLevel(0), 2 * lastNotesLevel(bar13));
}

TEST(SoundClipsTest, BuildingAgainGivesTheSameSamples) {
  // Builds a second set from scratch. The samples are compared for exact equality, so any random
  // state carried over from the first build would show.
  const SoundClips again;
  auto a = Clips().Effects();
  auto b = again.Effects();
  a.push_back(Clips().music);
  b.push_back(again.music);
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i]->Samples(), b[i]->Samples()) << a[i]->Name();
  }
}

// 16-bit mono PCM, enough for any player.
void WriteWav(const std::string& path, const Samples& samples) {
  std::ofstream out(path, std::ios::binary);
  // Writes the low byte first whatever the machine's own byte order, as WAV requires: put(0x0102,
  // 2) gives 02, then 01.
  auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk and
  // 8 for the data header make 36.
  put(36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kSampleRate, 4);
  // Bytes per second, then bytes per frame and bits per sample; one mono frame is a single 2-byte
  // sample.
  put(kSampleRate * 2, 4);
  put(2, 2);
  put(16, 2);
  out.write("data", 4);
  put(dataBytes, 4);
  for (float x : samples) {
    // Samples must lie within -1 to 1 to fit. Going through int16_t keeps the sign bits: -1.0
    // becomes -32767, stored as 0x8001.
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(x * 32767.0f))), 2);
  }
}

// For listening: DASH_SOUND_WAV_DIR=/some/dir writes every clip there as a WAV.
TEST(SoundClipsTest, WritesWavsWhenAskedTo) {
  const char* dir = std::getenv("DASH_SOUND_WAV_DIR");
  if (!dir) GTEST_SKIP() << "set DASH_SOUND_WAV_DIR to write the clips as WAV files";
  auto clips = Clips().Effects();
  clips.push_back(Clips().music);
  for (const auto& clip : clips) {
    const std::string path = std::string(dir) + "/" + clip->Name() + ".wav";
    WriteWav(path, clip->Samples());
    // WriteWav's stream is closed by now, so the file can be reopened. The folder must already
    // exist, because ofstream creates no directories.
    EXPECT_TRUE(std::ifstream(path).good()) << path;
  }
}

class InstallTest : public testing::Test {
 protected:
  SoundManager& BuildManager() {
    // The scope stays open until return, so the clips and the music source are in place before the
    // manager wakes.
    Runtime::BuildScope scope(world.rt());
    SoundManager& manager = world.rt().CreateObject("SoundManager").AddComponent<SoundManager>();
    Clips().Install(manager);
    return manager;
  }
  int MusicPlays() const {
    int n = 0;
    for (const RecordedPlay& p : world.audio->Plays()) n += p.clipName == "music" && p.loop;
    return n;
  }
  test::SimWorld world;
};

TEST_F(InstallTest, FillsEveryFieldAndAddsTheLoopingMusic) {
  SoundManager& manager = BuildManager();
  const auto effects = Clips().Effects();
  for (size_t i = 0; i < effects.size(); ++i) {
    // Compares pointers: the field must share the very clip object, not hold an equal copy.
    EXPECT_EQ(manager.*test::ManagerClipFields()[i].field, effects[i])
        << test::ManagerClipFields()[i].name;
  }
  AudioSource* music = manager.musicSource();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->clip, Clips().music);
  EXPECT_TRUE(music->loop);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(MusicPlays(), 1);
}

TEST_F(InstallTest, MusicStaysSilentWhenStoredOff) {
  // The switch is stored and the DataScript created before the manager, so the manager already
  // finds music off when it wakes.
  world.store->SetInt("musicOn", 0);
  world.rt().CreateObject("DataScript").AddComponent<DataScript>();
  SoundManager& manager = BuildManager();
  world.Step(1);
  EXPECT_FALSE(manager.musicSource()->isPlaying());
  // Zero plays means the music never started, not that it was started and then stopped.
  EXPECT_EQ(MusicPlays(), 0);
  manager.TurnOnMusic();
  EXPECT_TRUE(manager.musicSource()->isPlaying());
}

TEST_F(InstallTest, InstalledAfterTheManagerWokeFollowsItsMusicSwitch) {
  for (bool musicOn : {true, false}) {
    SCOPED_TRACE(musicOn);
    // A world of its own for each pass, so the play record starts empty and no manager is left
    // from the pass before.
    test::SimWorld w;
    SoundManager& manager = w.rt().CreateObject("SoundManager").AddComponent<SoundManager>();
    manager.isMusicEnable = musicOn;
    Clips().Install(manager);
    EXPECT_EQ(manager.musicSource()->isPlaying(), musicOn);
    Clips().Install(manager);  // a second install neither restarts nor doubles the music
    int plays = 0;
    for (const RecordedPlay& p : w.audio->Plays()) plays += p.clipName == "music";
    EXPECT_EQ(plays, musicOn ? 1 : 0);
  }
}

}  // namespace
}  // namespace dash::game
