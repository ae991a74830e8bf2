// From the menu into a run: the newcomer's path through the real scenes.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/data/data_script.h"
#include "game/flow/level_loader.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/menus/character_selection.h"
#include "game/menus/menu_screen_script.h"
#include "game/scenes/game_scenes.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

// Each stage is confirmed before the next one is driven: menu, selection panel, loading veil,
// fighter scene, and back to the menu.
TEST(MenuToRun, PlayShowsTheLoadingBarThenStartsTheFightersRunAndQuitComesBack) {
  test::SimWorld world;
  // The manager is reached through a static accessor and may carry state from an earlier test in
  // the same process, so it is reset before the scenes are installed.
  GameManager::Instance()->gameState = GameState::NullState;
  InstallGameScenes(world.rt());
  world.Load(kMenuScene);
  world.Step(2);
  ASSERT_TRUE(MenuScreenScript::Instance);
  ASSERT_TRUE(MenuScreenScript::Instance->OpenPanel("select"));
  world.Step(1);
  ASSERT_TRUE(CharacterSelection::instance);
  ASSERT_NE(CharacterSelection::instance->loader, nullptr);
  GameObject* veil = world.rt().Find("LoadingScene");
  EXPECT_EQ(veil, nullptr);  // hidden until a load starts

  CharacterSelection::instance->Play();
  world.Step(1);
  veil = world.rt().Find("LoadingScene");
  ASSERT_NE(veil, nullptr);
  float fill = 0;
  // Bounded at ten steps so a load that never finishes fails the scene check below instead of
  // hanging. Inside, `fill` keeps the last value seen, so the bar may pause but not move
  // backwards.
  for (int i = 0; i < 10 && world.rt().activeSceneIndex() == kMenuScene; ++i) {
    if (auto* bar = CharacterSelection::instance ? CharacterSelection::instance->loader->LoadingBar
                                                 : nullptr) {
      EXPECT_GE(bar->fillAmount, fill);
      fill = bar->fillAmount;
    }
    world.Step(1);
  }
  // Also proves that the loop saw the bar at least once, because `fill` starts at 0.
  EXPECT_GT(fill, 0.0f);
  EXPECT_EQ(world.rt().activeSceneIndex(), FighterSceneIndex(0));
  world.Step(2);
  ASSERT_TRUE(GameManagerTest::instance);
  EXPECT_EQ(GameManager::Instance()->gameState, GameState::Game);
  EXPECT_EQ(DataScript::Instance->GetCurrentId(), 0);

  // Quitting the run returns to the menu (no interstitial is due in the first 30 s).
  GameManagerTest::instance->Quit();
  world.Step(2);
  EXPECT_EQ(world.rt().activeSceneIndex(), kMenuScene);
}

}  // namespace
}  // namespace dash::game
