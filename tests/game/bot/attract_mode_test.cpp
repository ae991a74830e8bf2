// The demo run the main menu plays when it is left alone, on the real menu and fighter scenes and
// the real save file.
#include "game/bot/attract_mode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/store/sqlite_store.h"
#include "engine/ui/text.h"
#include "engine/view/render_system.h"
#include "game/flow/game_manager.h"
#include "game/scenes/game_scenes.h"
#include "game/services/event_trace.h"
#include "game/services/platform.h"
#include "tests/engine/store/file_bytes.h"
#include "tests/engine/store/temp_folder.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

// The menu of a player who owns fighter 3 besides the first ones, on a save file in a fresh folder.
struct IdleMenu {
  test::TempFolder folder;
  test::SimWorld world{7};
  std::shared_ptr<KeyValueStore> save;
  int kills = 0;

  IdleMenu() {
    OpenResult opened = SqliteStore::Open(folder / "save.db");
    save = std::move(opened.store);
    world.rt().SetService<KeyValueStore>(save);
    world.rt().System<RenderSystem>().SetBackend(nullptr);
    GameManager::Instance()->gameState = GameState::NullState;
    EventTrace::SetSink([this](const std::string& line) {
      if (line.find("\"event\":\"enemy_died\"") != std::string::npos) ++kills;
    });
    InstallGameScenes(world.rt());
    InstallAttractMode(world.rt());
    world.Load(kMenuScene);
    world.Step(2);  // the first-launch values are written
    save->SetString("3", "Unlocked");
    save->Checkpoint();
  }
  ~IdleMenu() { EventTrace::SetSink({}); }

  AttractMode& attract() { return world.rt().System<AttractMode>(); }
  int scene() { return world.rt().activeSceneIndex(); }
  // The save file and its write-ahead log, where every write lands first.
  std::string SaveBytes() {
    return test::ReadBytes(folder / "save.db") + test::ReadBytes(folder / "save.db-wal");
  }
};

TEST(AttractMode, AnIdleMenuPlaysADemoThatATapEndsLeavingTheSaveByteForByte) {
  IdleMenu m;
  const std::string before = m.SaveBytes();
  const int kunai = m.save->GetInt("kunai");
  ASSERT_FALSE(before.empty());

  m.world.Seconds(AttractMode::kIdleSeconds - 1);
  EXPECT_FALSE(m.attract().playing());
  EXPECT_EQ(m.scene(), kMenuScene);
  m.world.Seconds(1.5f);
  ASSERT_TRUE(m.attract().playing());
  const int fighter = m.attract().fighterId();
  EXPECT_EQ(m.save->GetString(std::to_string(fighter)), "Unlocked") << fighter;
  EXPECT_EQ(m.scene(), FighterSceneIndex(fighter));
  GameObject* banner = m.world.rt().Find("AttractBannerText");
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->GetComponent<Text>()->text, "tap to play");

  // The bot's own taps play on; what the run spends and earns stays in the demo.
  m.world.Seconds(60);
  EXPECT_TRUE(m.attract().playing());
  EXPECT_GT(m.kills, 5);
  EXPECT_NE(GameStore().GetInt("kunai"), kunai);

  m.world.TapAt(0.5f, 0.5f);
  EXPECT_FALSE(m.attract().playing());
  EXPECT_EQ(m.scene(), kMenuScene);
  EXPECT_EQ(&GameStore(), m.save.get());
  EXPECT_EQ(m.save->GetInt("kunai"), kunai);
  m.world.Step(5);
  EXPECT_EQ(m.SaveBytes(), before);
}

// Any input on the menu starts the half minute again; a key ends a demo as a tap does.
TEST(AttractMode, InputOnTheMenuPutsTheDemoOffAndAKeyEndsIt) {
  IdleMenu m;
  m.world.Seconds(20);
  m.world.Press(Key::Left);
  m.world.Seconds(20);
  m.world.TapAt(0.02f, 0.02f);
  m.world.Seconds(AttractMode::kIdleSeconds - 1);
  EXPECT_FALSE(m.attract().playing());
  m.world.Seconds(1.5f);
  ASSERT_TRUE(m.attract().playing());
  m.world.Seconds(3);
  m.world.Press(Key::Escape);
  m.world.Step(1);
  EXPECT_FALSE(m.attract().playing());
  EXPECT_EQ(m.scene(), kMenuScene);
}

}  // namespace
}  // namespace dash::game
