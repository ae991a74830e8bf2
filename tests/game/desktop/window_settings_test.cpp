// The window as the player left it: its settings file beside the save, through the real host.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/core/runtime.h"
#include "engine/host/window_settings.h"
#include "game/scenes/game_scenes.h"
#include "tests/support/scripted_host.h"

namespace dash::game {
namespace {

using test::ScriptedHost;

struct Folder {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("dashblade-settings-" + std::to_string(::getpid()) + "-" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Folder() { std::filesystem::create_directories(path); }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  void Write(const std::string& text) const {
    std::ofstream(path / WindowSettings::kFileName) << text;
  }
};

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
    if (p.hasPosition) {
      EXPECT_EQ(p.x, c.expected.x) << c.text;
    }
  }
  EXPECT_EQ(WindowSettings::Load(dir.path / "missing.cfg").width, d.width);
}

}  // namespace
}  // namespace dash::game
