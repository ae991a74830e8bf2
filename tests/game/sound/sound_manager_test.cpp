/*
 * Drives a SoundManager in a simulated world and judges it by the recorded plays, the one-shot
 * objects in the scene and the values in the store. Most tests follow one path: store the
 * switches, create the DataScript, build the manager, step once so that it has started, clear the
 * record, then act and count. The tables of named effects and toggles hold the expected results,
 * and the effects table also serves to check muting. Further tests cover scene changes, a second
 * manager, a lacking store and quitting.
 */
#include "game/sound/sound_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/data/data_script.h"
#include "tests/game/sound/manager_fields.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

using test::NamedClip;

class SoundManagerTest : public testing::Test {
 protected:
  Runtime& rt() { return world.rt(); }

  // Call it before MakeManager when the stored switches matter; without a DataScript the manager
  // logs a line and keeps its own values.
  GameObject& MakeStore() {
    GameObject& o = rt().CreateObject("DataScript");
    o.AddComponent<DataScript>();
    return o;
  }

  // A manager as a scene builds it: clips set and a looping music source on the same object,
  // added after the manager or, with `musicFirst`, before it.
  SoundManager& MakeManager(const std::string& musicName = "music", bool musicFirst = false) {
    // The scope is held until return, so all clips and the music source are set before the
    // components wake and playOnAwake takes effect.
    Runtime::BuildScope scope(rt());
    GameObject& o = rt().CreateObject("SoundManager");
    // Away from the origin, so a sound placed at the manager can be told from one placed at zero.
    o.transform().SetPosition({3, 2, 0});
    auto addMusic = [&] {
      AudioSource& music = o.AddComponent<AudioSource>();
      music.clip = NamedClip(musicName, 2.0f);
      music.loop = true;
      music.playOnAwake = true;
    };
    if (musicFirst) addMusic();
    SoundManager& manager = o.AddComponent<SoundManager>();
    test::FillWithNamedClips(manager);
    if (!musicFirst) addMusic();
    return manager;
  }

  // Counts starts since the last ClearPlays, including plays that have ended.
  int PlaysOf(const std::string& clip) const {
    int n = 0;
    for (const RecordedPlay& p : world.audio->Plays()) n += p.clipName == clip;
    return n;
  }
  // Returns a copy, so its id stays usable after the record has been cleared or has grown.
  std::optional<RecordedPlay> LastPlayOf(const std::string& clip) const {
    std::optional<RecordedPlay> last;
    for (const RecordedPlay& p : world.audio->Plays()) {
      if (p.clipName == clip) last = p;
    }
    return last;
  }
  // Follows the latest recorded start, so it is also false once ClearPlays has run, even if the
  // music still sounds. Tests that clear the record ask musicSource() instead.
  bool MusicPlaying(const std::string& name = "music") const {
    auto play = LastPlayOf(name);
    return play && world.audio->IsPlaying(play->id);
  }
  void ClearOneShots() {
    while (GameObject* o = rt().Find("One shot audio")) {
      // The object goes only when the world steps. Without the step, Find would return the same
      // object again and the loop would not end.
      rt().Destroy(*o);
      world.Step(1);
    }
    world.audio->ClearPlays();
  }

  test::SimWorld world{7};
};

// Every named effect with the clip and volume it must play; MakeSound plays at the manager's
// position, MakeNormalSound at the origin.
struct NamedEffect {
  const char* operation;
  const char* clip;
  float volume;
  bool atManager;
};

// The three hits, skill and fire are the rows placed at the manager, and only hit2 and fire play
// below full volume. The muting test also takes its expected count from the size of this table.
const NamedEffect kNamedEffects[] = {
    {"MakeClickSound", "click", 1, false},
    {"MakeHit1Sound", "hit1", 1, true},
    {"MakeHit2Sound", "hit2", 0.6f, true},
    {"MakeHit3Sound", "hit3", 1, true},
    {"MakeSkillSound", "skill", 1, true},
    {"MakeMissSound", "miss", 1, false},
    {"MakeTeleportSound", "teleport", 1, false},
    {"MakeFireSound", "fire", 0.5f, true},
    {"MakeKunaiSound", "kunai", 1, false},
    {"MakeYenthSkillSound", "yenthSkill", 1, false},
    {"MakeCoinSound", "coinSound", 1, false},
    {"MakeSkarnSound", "skarn", 1, false},
    {"MakeHealthSound", "health", 1, false},
    {"MakeCongratuationSound", "reward", 1, false},
    {"MakeKunaiDropSound", "kunaiDrop", 1, false},
    {"MakeFennickSkillSound", "fennickSkill", 1, false},
    {"MakeKatunSound", "katumSound", 1, false},
    {"MakeVeylSound", "veylSound", 1, false},
    {"MakeFennickSkill2", "fennickSkill2", 1, false},
    {"MakeSealSound", "sealSound", 1, false},
    {"MakeWaterSound", "waterSound", 1, false},
    {"MakeWaterExplosionSound", "waterExplosion", 1, false},
    {"MakeBombSound", "bombSound", 1, false},
    {"MakeHandSealSound", "handSealSound", 1, false},
    {"MakeUmbrixSound", "umbrix", 1, false},
    {"MakeCloneSound", "torvinShadowClone", 1, false},
    {"MakeVenkoSound", "venkoSkillSound", 1, false},
    {"MakeMirethSound", "mirethSound", 1, false},
    {"MakeMirethSound2", "mirethSound2", 1, false},
    {"MakeElkinVeylEffect", "elkinVeylEffect", 1, false},
};

TEST_F(SoundManagerTest, EachNamedEffectPlaysItsOwnClipOnceAtItsVolumeAndPlace) {
  MakeStore();
  SoundManager& manager = MakeManager();
  world.Step(1);
  // Also drops the music's own start from the record, so the single play counted below is the
  // effect.
  ClearOneShots();
  for (const NamedEffect& e : kNamedEffects) {
    SCOPED_TRACE(e.operation);
    ASSERT_EQ(manager.gameObject().SendMessage(e.operation), 1);
    ASSERT_EQ(world.audio->Plays().size(), 1u);
    const RecordedPlay& play = world.audio->Plays()[0];
    EXPECT_EQ(play.clipName, e.clip);
    EXPECT_FLOAT_EQ(play.volume, e.volume);
    EXPECT_FALSE(play.loop);
    GameObject* shot = rt().Find("One shot audio");
    ASSERT_NE(shot, nullptr);
    const Vec3 expected = e.atManager ? Vec3{3, 2, 0} : Vec3{0, 0, 0};
    EXPECT_EQ(shot->transform().position().x, expected.x);
    EXPECT_EQ(shot->transform().position().y, expected.y);
    // A shot left over here could be the one Find returns for the next effect.
    ClearOneShots();
  }
}

struct StoredSwitches {
  std::optional<int> soundOn;  // nullopt: key missing
  std::optional<int> musicOn;
  bool effectsHeard;
  bool musicHeard;
};

class StoredSwitchesTest : public SoundManagerTest,
                           public testing::WithParamInterface<StoredSwitches> {};

TEST_P(StoredSwitchesTest, EffectsFollowSoundOnAndMusicFollowsMusicOnAlone) {
  const StoredSwitches s = GetParam();
  // An empty optional leaves the key out of the store altogether, which is not the same as storing
  // 0.
  if (s.soundOn) world.store->SetInt("soundOn", *s.soundOn);
  if (s.musicOn) world.store->SetInt("musicOn", *s.musicOn);
  MakeStore();
  SoundManager& manager = MakeManager();
  world.Step(1);
  EXPECT_EQ(manager.isSoundEnable, s.effectsHeard);
  EXPECT_EQ(manager.isMusicEnable, s.musicHeard);
  EXPECT_EQ(MusicPlaying(), s.musicHeard);
  // A muted manager must not even start the music for an instant.
  EXPECT_EQ(PlaysOf("music"), s.musicHeard ? 1 : 0);

  world.audio->ClearPlays();
  for (const NamedEffect& e : kNamedEffects) manager.gameObject().SendMessage(e.operation);
  manager.MakeRandomHitSound();
  manager.MakeNormalSound(manager.bombSound);
  manager.MakeSound(manager.bombSound, 0.3f);
  // With effects on, the 30 named effects, one random hit and the two direct calls make 33 plays.
  const size_t expected = s.effectsHeard ? std::size(kNamedEffects) + 3 : 0;
  EXPECT_EQ(world.audio->Plays().size(), expected);
  EXPECT_EQ(rt().Find("One shot audio") != nullptr, s.effectsHeard);
  // Asked of the source itself, because the record that MusicPlaying reads was cleared above.
  EXPECT_EQ(manager.musicSource()->isPlaying(), s.musicHeard);
}

// All four on and off pairs, then both keys missing, which must count as on.
INSTANTIATE_TEST_SUITE_P(Switches, StoredSwitchesTest,
                         testing::Values(StoredSwitches{1, 1, true, true},
                                         StoredSwitches{0, 1, false, true},
                                         StoredSwitches{1, 0, true, false},
                                         StoredSwitches{0, 0, false, false},
                                         StoredSwitches{std::nullopt, std::nullopt, true, true}));

TEST_F(SoundManagerTest, OneShotLivesExactlyAsLongAsItsClip) {
  SoundManager& manager = MakeManager();
  world.Step(1);
  AudioSource* source = manager.PlayAudioClip(NamedClip("long", 0.5f), {1, -1, 0}, 0.25f);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->gameObject().name(), "One shot audio");
  EXPECT_FLOAT_EQ(source->volume(), 0.25f);
  EXPECT_TRUE(source->isPlaying());
  // The clip lasts 0.5 s, so the object must be there after 0.45 s and gone after 0.55 s.
  world.Seconds(0.45f);
  EXPECT_NE(rt().Find("One shot audio"), nullptr);
  world.Seconds(0.1f);
  EXPECT_EQ(rt().Find("One shot audio"), nullptr);
}

TEST_F(SoundManagerTest, MissingOrEmptyClipPlaysNothingAndMakesNoObject) {
  SoundManager& manager = MakeManager();
  world.Step(1);
  world.audio->ClearPlays();
  // Three ways to have nothing to play: a null clip, a clip without samples, and a null field
  // reached through a named effect.
  EXPECT_EQ(manager.PlayAudioClip(nullptr, {}, 1), nullptr);
  EXPECT_EQ(manager.PlayAudioClip(NamedClip("empty", 0), {}, 1), nullptr);
  manager.hit2 = nullptr;
  manager.MakeHit2Sound();
  EXPECT_TRUE(world.audio->Plays().empty());
  EXPECT_EQ(rt().Find("One shot audio"), nullptr);
}

TEST_F(SoundManagerTest, EffectStartedJustBeforeASceneChangeIsHeardToItsEnd) {
  rt().scenes().Set(0, "menu", [this](Runtime&) { MakeManager(); });
  rt().scenes().Set(1, "game", [](Runtime& r) { r.CreateObject("Ground"); });
  world.Load(0);
  world.Step(1);
  SoundManager::Instance->MakeNormalSound(NamedClip("boom", 0.5f));
  // The id identifies this one playback, so the checks after the scene change cannot be met by a
  // newly started copy.
  const RecordedPlay boom = *LastPlayOf("boom");
  rt().LoadScene(1);
  world.Step(1);
  ASSERT_EQ(rt().activeSceneIndex(), 1);
  EXPECT_TRUE(world.audio->IsPlaying(boom.id));
  // Together with the step above this stays under the clip's 0.5 s; the further 0.15 s below goes
  // past it.
  world.Seconds(0.4f);
  EXPECT_TRUE(world.audio->IsPlaying(boom.id));
  EXPECT_NE(rt().Find("One shot audio"), nullptr);
  world.Seconds(0.15f);
  EXPECT_FALSE(world.audio->IsPlaying(boom.id));
  EXPECT_EQ(rt().Find("One shot audio"), nullptr);
}

TEST_F(SoundManagerTest, LaterManagerRemovesItselfAndTheFirstKeepsItsMusicRunning) {
  rt().scenes().Set(0, "menu", [this](Runtime&) {
    MakeStore();
    MakeManager("music");
  });
  // Whatever the order of its components, the later manager's music never starts.
  rt().scenes().Set(1, "game", [this](Runtime&) { MakeManager("other music", true); });
  world.Load(0);
  world.Step(1);
  SoundManager* first = SoundManager::Instance.get();
  ASSERT_NE(first, nullptr);
  // Copied before the scenes change; its id later proves that the same playback is still running.
  const RecordedPlay music = *LastPlayOf("music");

  // Scene 1 brings a rival manager with different music. Going back to scene 0 runs its builder
  // again, making a second store and a second manager with the same music name.
  for (int scene : {1, 0}) {
    SCOPED_TRACE(scene);
    world.Load(scene);
    // Silenced at once, not merely at the end of the frame when its object goes.
    const auto other = LastPlayOf("other music");
    // Either outcome is accepted: the other music was never started, or it was started and is
    // already silent.
    EXPECT_FALSE(other && world.audio->IsPlaying(other->id));
    world.Step(2);
    EXPECT_EQ(SoundManager::Instance.get(), first);
    EXPECT_EQ(rt().FindGameObjectsWithTag("Untagged").size(), 2u);  // the store and the manager
    EXPECT_TRUE(world.audio->IsPlaying(music.id));
    EXPECT_EQ(PlaysOf("music"), 1);  // never restarted, and the copy in scene 0 never started
  }
}

TEST_F(SoundManagerTest, RandomHitPlaysEachHitAboutAThirdOfTheTimeWithHit2Quieter) {
  SoundManager& manager = MakeManager();
  world.Step(1);
  world.audio->ClearPlays();
  constexpr int kDraws = 3000;
  for (int i = 0; i < kDraws; ++i) manager.MakeRandomHitSound();
  std::map<std::string, int> counts;
  std::map<std::string, float> volumes;
  for (const RecordedPlay& p : world.audio->Plays()) {
    ++counts[p.clipName];
    volumes[p.clipName] = p.volume;
  }
  // Exactly three names means that no other clip was drawn; the music's start was cleared
  // beforehand.
  ASSERT_EQ(counts.size(), 3u);
  for (const char* hit : {"hit1", "hit2", "hit3"}) {
    SCOPED_TRACE(hit);
    // Each hit is expected 1000 times with a standard deviation of about 26, so a margin of 100
    // allows almost four of them.
    EXPECT_NEAR(counts[hit], kDraws / 3, 100);
  }
  EXPECT_FLOAT_EQ(volumes["hit1"], 1.0f);
  EXPECT_FLOAT_EQ(volumes["hit2"], 0.6f);
  EXPECT_FLOAT_EQ(volumes["hit3"], 1.0f);
}

// The switches before and after one operation, and whether the click must be heard.
struct Toggle {
  const char* operation;
  bool soundBefore;
  bool musicBefore;
  bool soundAfter;
  bool musicAfter;
  bool clickHeard;
};

class ToggleTest : public SoundManagerTest, public testing::WithParamInterface<Toggle> {};

TEST_P(ToggleTest, SwitchesFlipPlayTheClickWhenAudibleAndAreSaved) {
  const Toggle t = GetParam();
  world.store->SetInt("soundOn", t.soundBefore);
  world.store->SetInt("musicOn", t.musicBefore);
  MakeStore();
  SoundManager& manager = MakeManager();
  world.Step(1);
  world.audio->ClearPlays();

  ASSERT_EQ(manager.gameObject().SendMessage(t.operation), 1);
  EXPECT_EQ(manager.isSoundEnable, t.soundAfter);
  EXPECT_EQ(manager.isMusicEnable, t.musicAfter);
  EXPECT_EQ(PlaysOf("click"), t.clickHeard ? 1 : 0);
  EXPECT_EQ(manager.musicSource()->isPlaying(), t.musicAfter);
  EXPECT_EQ(world.store->GetInt("soundOn"), t.soundAfter ? 1 : 0);
  EXPECT_EQ(world.store->GetInt("musicOn"), t.musicAfter ? 1 : 0);
}

// OnOffSound, OnOffMusic and TurnOnSound click if effects are on after the change, so switching
// sound on clicks and switching it off is silent. TurnOffMusic makes no click even with effects
// on.
INSTANTIATE_TEST_SUITE_P(Settings, ToggleTest,
                         testing::Values(Toggle{"OnOffSound", false, true, true, true, true},
                                         Toggle{"OnOffSound", true, true, false, true, false},
                                         Toggle{"OnOffMusic", true, true, true, false, true},
                                         Toggle{"OnOffMusic", true, false, true, true, true},
                                         Toggle{"OnOffMusic", false, false, false, true, false},
                                         Toggle{"TurnOnSound", false, false, true, false, true},
                                         Toggle{"TurnOffSound", true, true, false, true, false},
                                         Toggle{"TurnOnMusic", false, false, false, true, false},
                                         Toggle{"TurnOffMusic", true, true, true, false, false}),
                         [](const testing::TestParamInfo<Toggle>& p) {
                           // The starting state is part of the name because test names must be
                           // unique: the OnOffMusic rows end in SM, Sm and sm.
                           return std::string(p.param.operation) + "_from" +
                                  (p.param.soundBefore ? "S" : "s") +
                                  (p.param.musicBefore ? "M" : "m");
                         });

TEST_F(SoundManagerTest, MusicComesBackOnlyWhileTheMusicSwitchIsOn) {
  SoundManager& manager = MakeManager();
  world.Step(1);
  manager.StopMusic();
  EXPECT_FALSE(MusicPlaying());
  manager.PlayMusic();
  EXPECT_TRUE(MusicPlaying());
  // Set directly on the field, so the same stop and play calls that brought the music back above
  // must now leave it silent.
  manager.isMusicEnable = false;
  manager.StopMusic();
  manager.PlayMusic();
  EXPECT_FALSE(MusicPlaying());
}

TEST_F(SoundManagerTest, WithoutAStoreLogsAndKeepsTheScenesSwitches) {
  std::vector<std::string> log;
  // The sink writes into the local log by reference, so the previous sink has to be put back
  // before this test returns.
  LogSink previous = SetLogSink([&](std::string_view line) { log.emplace_back(line); });
  SoundManager* manager = nullptr;
  {
    Runtime::BuildScope scope(rt());
    manager = &rt().CreateObject("SoundManager").AddComponent<SoundManager>();
    test::FillWithNamedClips(*manager);
    // Set before the manager wakes at the end of the scope. It differs from the default, so
    // keeping it shows that waking did not overwrite it.
    manager->isSoundEnable = false;
  }
  SetLogSink(previous);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "chua tao ");
  EXPECT_FALSE(manager->isSoundEnable);
  EXPECT_TRUE(manager->isMusicEnable);

  // Without a store or a music source the settings still work; nothing is stored.
  world.Step(1);
  manager->OnOffSound();
  manager->OnOffMusic();
  EXPECT_TRUE(manager->isSoundEnable);
  EXPECT_FALSE(manager->isMusicEnable);
  // Sound was switched on first, so both calls click: the first for its own change, the second
  // because effects are now on.
  EXPECT_EQ(PlaysOf("click"), 2);
  EXPECT_FALSE(world.store->HasKey("soundOn"));
}

TEST_F(SoundManagerTest, QuittingTheAppSavesTheSwitches) {
  MakeStore();
  SoundManager& manager = MakeManager();
  world.Step(1);
  // The store already holds 1 before anything changes, so the zero read at the end must have been
  // written on quitting.
  ASSERT_EQ(world.store->GetInt("musicOn"), 1);
  // The fields are changed directly because the switch methods save at once and would hide whether
  // quitting saves.
  manager.isMusicEnable = false;
  manager.isSoundEnable = false;
  rt().NotifyApplicationQuit();
  EXPECT_EQ(world.store->GetInt("soundOn"), 0);
  EXPECT_EQ(world.store->GetInt("musicOn"), 0);
}

}  // namespace
}  // namespace dash::game
