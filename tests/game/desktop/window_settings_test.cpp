// The window as the player left it, and the player's own settings: one settings file beside the
// save, through the real host.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/host/window_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "game/data/player_settings.h"
#include "game/menus/menu_screen_script.h"
#include "game/scenes/game_scenes.h"
#include "game/sound/sound_manager.h"
#include "tests/support/scripted_host.h"

namespace dash::game {
namespace {

using test::ScriptedHost;

// A settings folder of its own for each test: the process id and test name keep parallel runs
// apart. Tests declare it before the ScriptedHost, so the host is destroyed first and the folder
// is not removed under it.
struct Folder {
  // current_test_info() is null outside a running test, so a Folder can only be made inside one.
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("dashblade-settings-" + std::to_string(::getpid()) + "-" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Folder() { std::filesystem::create_directories(path); }
  ~Folder() {
    // The error_code overload does not throw on a failed removal; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  // Replaces the whole file, since ofstream truncates by default. The temporary stream closes at
  // the end of the statement, so the text is on file before the next read.
  void Write(const std::string& text) const {
    std::ofstream(path / WindowSettings::kFileName) << text;
  }
};

// Opens read-only, so a missing save gives an empty set instead of creating a database. A failed
// prepare leaves `st` null, which the loop checks and sqlite3_finalize accepts. The close stands
// outside the branch because SQLite usually hands back a handle even when opening fails.
std::set<std::string> SaveKeys(const std::filesystem::path& file) {
  std::set<std::string> keys;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT k FROM kv", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
      keys.insert(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return keys;
}

TEST(WindowSettingsFile, TheWindowOpensAtTheSizeItWasLeftAtAndDrawsAtThatSize) {
  Folder dir;
  dir.Write("width=640\nheight=360\nfullscreen=0\n");
  ScriptedHost h(0, dir.path);
  int w = 0, hgt = 0, screenW = 0, screenH = 0;
  h.At(2, [&](Runtime& rt) {
    SDL_GetWindowSize(h.host().window(), &w, &hgt);
    screenW = rt.input().screenWidth();
    screenH = rt.input().screenHeight();
  });
  ASSERT_EQ(h.Run(InstallGameScenes, 2), 0) << h.host().error();
  EXPECT_EQ(w, 640);
  EXPECT_EQ(hgt, 360);
  // The game draws at the window's whole resolution.
  EXPECT_EQ(screenW, 640);
  EXPECT_EQ(screenH, 360);
}

TEST(WindowSettingsFile, ANewSizeIsRememberedForTheNextLaunchAndTheSaveKeepsOnlyItsOwnKeys) {
  Folder dir;
  dir.Write("width=640\nheight=360\n");
  {
    // The block destroys the first host before the file is read and before a second host opens the
    // same folder. Frames 3 to 6 leave time for the resize to be noticed.
    ScriptedHost h(0, dir.path);
    h.At(2, [&](Runtime&) { SDL_SetWindowSize(h.host().window(), 800, 450); });
    ASSERT_EQ(h.Run(InstallGameScenes, 6), 0) << h.host().error();
  }
  WindowPlacement left = WindowSettings::Load(dir.path / WindowSettings::kFileName);
  EXPECT_EQ(left.width, 800);
  EXPECT_EQ(left.height, 450);
  EXPECT_FALSE(left.fullscreen);

  int w = 0, hgt = 0;
  ScriptedHost again(0, dir.path);
  again.At(1, [&](Runtime&) { SDL_GetWindowSize(again.host().window(), &w, &hgt); });
  ASSERT_EQ(again.Run(InstallGameScenes, 1), 0);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(hgt, 450);

  for (const std::string& key : SaveKeys(dir.path / "save.db")) {
    for (const char* window : {"width", "height", "x", "y", "fullscreen"}) EXPECT_NE(key, window);
  }
  // The loop above also passes on an empty set, so this check proves that the save was really
  // read.
  EXPECT_TRUE(SaveKeys(dir.path / "save.db").contains("coin"));
}

TEST(WindowSettingsFile, AFileThatDoesNotMakeSenseLeavesTheDefaults) {
  Folder dir;
  struct Case {
    const char* text;
    WindowPlacement expected;
  };
  const WindowPlacement d;
  WindowPlacement placed = d;
  placed.hasPosition = true;
  placed.x = -30;
  placed.y = 40;
  // Each row is a whole file, and each bad value falls back by itself. A negative x is valid, but
  // a position counts only when both halves are there.
  const Case cases[] = {
      {"", d},
      {"width=abc\nheight=\n=5\nnonsense\n", d},
      {"width=50\nheight=999999\nfullscreen=7\n", d},  // out of range
      {"x=-30\n", d},                                  // half a position is none
      {"x=-30\ny=40\n", placed},
  };
  for (const Case& c : cases) {
    dir.Write(c.text);
    WindowPlacement p = WindowSettings::Load(dir.path / WindowSettings::kFileName);
    EXPECT_EQ(p.width, c.expected.width) << c.text;
    EXPECT_EQ(p.height, c.expected.height) << c.text;
    EXPECT_EQ(p.fullscreen, c.expected.fullscreen) << c.text;
    EXPECT_EQ(p.hasPosition, c.expected.hasPosition) << c.text;
    // Coordinates mean nothing without hasPosition, so they are not compared then.
    if (p.hasPosition) {
      EXPECT_EQ(p.x, c.expected.x) << c.text;
    }
  }
  EXPECT_EQ(WindowSettings::Load(dir.path / "missing.cfg").width, d.width);
}

// Gives an empty string for a missing file. The stream-buffer iterators keep whitespace and
// newlines, which the searches for whole lines rely on.
std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The screen point of `fraction` along a slider's track, where a tap sets that level.
Vec2 OnTrack(Runtime& rt, const std::string& name, float fraction) {
  Slider& s = *rt.Find(name)->GetComponent<Slider>();
  UiSystem& ui = rt.System<UiSystem>();
  const RectTransform& rect = *s.GetComponent<RectTransform>();
  const UiRect r = rect.WorldRect();
  const float scale = ui.ScaleFor(*s.gameObject().GetComponentInParent<Canvas>());
  // The track is the rectangle less the inset at both ends, in canvas units, and the scale turns
  // it into pixels. With x 100, width 220, inset 10, fraction 0.3 and scale 2 this gives (100 + 10
  // + 0.3 * 200) * 2 = 340. The y from ScreenCenterOf is already in screen units and must not be
  // scaled again.
  return {(r.x + s.inset + fraction * (r.w - 2 * s.inset)) * scale, ui.ScreenCenterOf(rect).y};
}

// The object must be in the loaded scene and have a RectTransform, as both results are
// dereferenced unchecked.
Vec2 CentreOf(Runtime& rt, const std::string& name) {
  return rt.System<UiSystem>().ScreenCenterOf(*rt.Find(name)->GetComponent<RectTransform>());
}

class PlayerSettingsFile : public ::testing::Test {
 protected:
  // The settings belong to the process: each test starts from and leaves the defaults.
  void SetUp() override { PlayerSettings::Current() = {}; }
  // Runs even after a fatal assertion, so a failed test does not hand its settings to the next
  // one.
  void TearDown() override { PlayerSettings::Current() = {}; }
};

TEST_F(PlayerSettingsFile, WhatThePlayerSetsInTheWindowIsThereAfterARestartBesideTheWindowsKeys) {
  Folder dir;
  dir.Write("width=640\nheight=360\n");
  float chosen = -1;  // where the tap set the music level, to a pixel
  {
    ScriptedHost h(0, dir.path);
    // The panel has to be open before its controls can be tapped. The three-frame gaps let each
    // tap be pressed and released before the next step reads or taps.
    h.At(3, [](Runtime&) { ASSERT_TRUE(MenuScreenScript::Instance->OpenPanel("settings")); });
    h.At(6, [&](Runtime& rt) { h.Tap(OnTrack(rt, "MusicVolume", 0.3f)); });
    h.At(9, [&](Runtime& rt) {
      // Read back after the tap, because a whole pixel rarely lands on exactly 0.3; the restart is
      // compared with this value.
      chosen = PlayerSettings::Current().musicVolume;
      h.Tap(CentreOf(rt, "LargeTextToggle"));
    });
    h.At(12, [&](Runtime& rt) { h.Tap(CentreOf(rt, "ReducedMotionToggle")); });
    h.At(15, [&](Runtime&) { SDL_SetWindowSize(h.host().window(), 800, 450); });
    ASSERT_EQ(h.Run(InstallGameScenes, 20), 0) << h.host().error();
  }
  const std::string text = FileText(dir.path / SettingsFile::kFileName);
  EXPECT_NEAR(chosen, 0.3f, 0.01f);
  // Only the start of the music level is matched, as its digits depend on the pixel hit. Settings
  // the player left alone are written too, as effectsVolume and haptics show.
  for (const char* line : {"width=800", "height=450", "musicVolume=0.", "largeText=1",
                           "reducedMotion=1", "effectsVolume=1", "haptics=1"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  }

  // Otherwise values still in memory would pass the checks below even if the file were not read.
  PlayerSettings::Current() = {};  // a new process starts from the defaults
  PlayerSettings seen;
  float textScale = 0, music = 0;
  int w = 0, hgt = 0;
  ScriptedHost again(0, dir.path);
  // The text scale and music volume come from the systems that use them, which shows that the
  // settings were applied and not merely loaded.
  again.At(2, [&](Runtime& rt) {
    seen = PlayerSettings::Current();
    textScale = rt.System<UiSystem>().textScale();
    music = SoundManager::Instance->musicSource()->volume();
    SDL_GetWindowSize(again.host().window(), &w, &hgt);
  });
  ASSERT_EQ(again.Run(InstallGameScenes, 2), 0);
  EXPECT_NEAR(seen.musicVolume, chosen, 1e-3f);
  EXPECT_NEAR(music, chosen, 1e-3f);
  EXPECT_FLOAT_EQ(seen.effectsVolume, 1);
  EXPECT_TRUE(seen.largeText);
  EXPECT_FLOAT_EQ(textScale, PlayerSettings::kLargeTextScale);
  EXPECT_TRUE(seen.reducedMotion);
  EXPECT_TRUE(seen.haptics);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(hgt, 450);
}

TEST_F(PlayerSettingsFile, AValueThatDoesNotMakeSenseFallsBackToItsDefaultAndLosesNothingElse) {
  Folder dir;
  const PlayerSettings d;
  struct Case {
    const char* text;
    PlayerSettings expected;
  };
  PlayerSettings calm = d;
  calm.reducedMotion = true;
  calm.musicVolume = 0.25f;
  PlayerSettings quiet = d;
  quiet.effectsVolume = 0;
  quiet.haptics = false;
  // Every key is judged alone: in the `calm` row largeText=7 is dropped while 0.25 is kept. NaN
  // needs care, since it compares false with both ends of a range and slips through a plain "below
  // 0 or above 1" check. A zero level is valid and must not be taken for a missing one.
  const Case cases[] = {
      {"", d},
      {"reducedMotion=yes\nlargeText=\nmusicVolume=loud\n=1\nnonsense\n", d},
      {"effectsVolume=1.5\nmusicVolume=-0.1\nlargeText=2\nhaptics=-1\n", d},  // out of range
      {"effectsVolume=nan\nmusicVolume=inf\n", d},
      {"reducedMotion=1\nmusicVolume=0.25\nlargeText=7\n", calm},  // the good ones still count
      {"effectsVolume=0\nhaptics=0\n", quiet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    dir.Write(std::string("width=640\nheight=360\n") + c.text);
    const PlayerSettings s = PlayerSettings::Read(
        SettingsFile(SettingsFile::FileAt(dir.path / SettingsFile::kFileName)));
    EXPECT_EQ(s.reducedMotion, c.expected.reducedMotion);
    EXPECT_FLOAT_EQ(s.effectsVolume, c.expected.effectsVolume);
    EXPECT_FLOAT_EQ(s.musicVolume, c.expected.musicVolume);
    EXPECT_EQ(s.largeText, c.expected.largeText);
    EXPECT_EQ(s.haptics, c.expected.haptics);
    // The window's keys beside them read as ever.
    EXPECT_EQ(WindowSettings::Load(dir.path / SettingsFile::kFileName).width, 640);
  }
  PlayerSettings none = PlayerSettings::Read(SettingsFile(SettingsFile::FileAt(dir.path / "no")));
  EXPECT_FLOAT_EQ(none.musicVolume, d.musicVolume);
}

// The window writes its keys at every focus loss and at the end; the player's stay as they were,
// and a player's change keeps the window's.
TEST_F(PlayerSettingsFile, TheWindowAndThePlayerEachWriteOnlyTheirOwnKeys) {
  Folder dir;
  // Neither writer knows somethingNewer, so it stands for keys that a rewrite must carry over
  // unchanged.
  dir.Write("musicVolume=0.4\nlargeText=1\nsomethingNewer=abc\nwidth=640\nheight=360\n");
  {
    ScriptedHost h(0, dir.path);
    h.At(2, [&](Runtime&) { SDL_SetWindowSize(h.host().window(), 720, 405); });
    // Losing focus makes the window write its keys while the game is still running, after the new
    // size has been noticed.
    h.At(5, [&](Runtime&) { h.PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); });
    ASSERT_EQ(h.Run(InstallGameScenes, 8), 0) << h.host().error();
  }
  const std::string text = FileText(dir.path / SettingsFile::kFileName);
  for (const char* line : {"musicVolume=0.4", "largeText=1", "somethingNewer=abc", "width=720"}) {
    // The added newline pins the end of the value, so musicVolume=0.45 or a reformatted 0.400000
    // would not match.
    EXPECT_NE(text.find(std::string(line) + "\n"), std::string::npos) << line << " in\n" << text;
  }
  SettingsFile file(SettingsFile::FileAt(dir.path / SettingsFile::kFileName));
  PlayerSettings s = PlayerSettings::Read(file);
  s.haptics = false;
  // Write puts the settings into `file`, and Save then stores it on disk; the width check after it
  // shows that the window's keys came through.
  s.Write(file);
  std::string why;
  ASSERT_TRUE(file.Save(&why)) << why;
  EXPECT_EQ(WindowSettings::Load(dir.path / SettingsFile::kFileName).width, 720);
  // A new SettingsFile is loaded from disk, so the answer cannot come from the object just
  // changed.
  EXPECT_FALSE(
      PlayerSettings::Read(SettingsFile(SettingsFile::FileAt(dir.path / SettingsFile::kFileName)))
          .haptics);
}

}  // namespace
}  // namespace dash::game
