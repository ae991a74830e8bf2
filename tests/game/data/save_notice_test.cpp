// The player sees when their progress is not reaching the save file, in the menu and in a run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "engine/store/sqlite_store.h"
#include "engine/ui/text.h"
#include "game/data/save_notice.h"
#include "game/scenes/game_scenes.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

namespace fs = std::filesystem;

// Null covers a missing line, missing words and words hidden by an inactive parent alike, so
// callers can treat null as "the player sees no notice".
const Text* ShownNotice(test::SimWorld& world) {
  GameObject* line = world.rt().Find("SaveNoticeLine");
  GameObject* words = world.rt().Find("SaveNoticeText");
  if (!line || !words || !words->activeInHierarchy()) return nullptr;
  return words->GetComponent<Text>();
}

TEST(SaveNoticeTest, AnUnusableSaveIsNamedInTheMenuAndInARun) {
  const fs::path folder = fs::temp_directory_path() / "dash-save-notice-test";
  // The folder's name is fixed, and mkfifo fails if an earlier run left its save.db behind.
  fs::remove_all(folder);
  fs::create_directories(folder);
  // A named pipe takes the place of the database: the path exists but is no file SQLite can use,
  // so the store that comes back keeps its data in memory only.
  ASSERT_EQ(mkfifo((folder / "save.db").c_str(), 0600), 0);
  OpenResult opened = SqliteStore::Open(folder / "save.db");
  std::shared_ptr<KeyValueStore> store = std::move(opened.store);

  test::SimWorld world;
  // The store is swapped in before the scenes are installed and loaded, so what they create finds
  // this one.
  world.rt().SetService<KeyValueStore>(store);
  InstallGameScenes(world.rt());
  world.Load(kMenuScene);
  world.Step(3);
  const Text* inMenu = ShownNotice(world);
  ASSERT_NE(inMenu, nullptr);
  EXPECT_EQ(inMenu->text, SaveNotice::LineFor(SaveStatus::kInMemory));

  world.Load(FighterSceneIndex(0));
  world.Step(3);
  const Text* inRun = ShownNotice(world);
  ASSERT_NE(inRun, nullptr);
  EXPECT_EQ(inRun->text, SaveNotice::LineFor(SaveStatus::kInMemory));
  fs::remove_all(folder);
}

TEST(SaveNoticeTest, ASaveThatWorksShowsNothing) {
  test::SimWorld world;
  InstallGameScenes(world.rt());
  world.Load(kMenuScene);
  world.Step(3);
  EXPECT_EQ(ShownNotice(world), nullptr);
}

}  // namespace
}  // namespace dash::game
