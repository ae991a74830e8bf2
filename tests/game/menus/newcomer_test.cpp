// A newcomer's first session, then a restart of the program with the same save.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/data_script.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/menus/char_icon.h"
#include "game/menus/character_selection.h"
#include "game/menus/menu_screen_script.h"
#include "game/scenes/game_scenes.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

// Starts the program on `store` (a restart keeps the save and nothing else).
std::unique_ptr<test::SimWorld> Launch(std::shared_ptr<MemoryStore> store) {
  // With a null store the world keeps the one it was built with, which is how a first launch gets
  // an empty save.
  auto world = std::make_unique<test::SimWorld>();
  if (store) {
    world->store = store;
    // The service is replaced as well as the field, and before the scene loads, so that the menu's
    // scripts read the kept save.
    world->rt().SetService<KeyValueStore>(store);
  }
  GameManager::Instance()->gameState = GameState::NullState;
  InstallGameScenes(world->rt());
  world->Load(kMenuScene);
  world->Step(3);
  return world;
}

// Gives up after 30 steps without failing, so the caller has to check the scene index. The two
// extra steps let the new scene's scripts start.
void WaitForScene(test::SimWorld& world, int index) {
  for (int i = 0; i < 30 && world.rt().activeSceneIndex() != index; ++i) world.Step(1);
  world.Step(2);
}

// Searches objects tagged "Untagged", so an icon with another tag would not be found; returns null
// when no icon has the id.
CharIcon* IconOf(test::SimWorld& world, int id) {
  for (GameObject* o : world.rt().FindGameObjectsWithTag("Untagged")) {
    if (auto* icon = o->GetComponent<CharIcon>(); icon && icon->charId == id) return icon;
  }
  return nullptr;
}

TEST(Newcomer, ClaimsTheGiftBuysKunaiUnlocksAndPlaysAFighterAndFindsItAllAfterARestart) {
  std::shared_ptr<MemoryStore> save;
  {
    auto world = Launch(nullptr);
    save = world->store;
    DataScript& data = *DataScript::Instance;
    MenuScreenScript& menu = *MenuScreenScript::Instance;
    ASSERT_TRUE(data.CanGetReward());  // the first launch offers day 1
    menu.OpenDailyRewardWindown();
    menu.GetDailyReward();
    world->Step(2);
    // A new player starts with 3000 coins, and the day 1 reward is added to them.
    EXPECT_EQ(data.GetCoin(), 3000 + data.GetDailyRewardCoin(1));
    const int coins = data.GetCoin();
    menu.BuyKunai();
    // One purchase adds 10, so 20 means the newcomer began with 10.
    EXPECT_EQ(data.GetKunai(), 20);
    EXPECT_EQ(data.GetCoin(), coins - DataScript::kunaiPrice);

    menu.OpenSelectCharPanel();
    world->Step(2);
    CharIcon* icon = IconOf(*world, 2);
    ASSERT_NE(icon, nullptr);
    const int price = data.GetCoinToUnlock(2);
    const int before = data.GetCoin();
    // Calling `Click` on the icon unlocks at once here, without a confirmation step in between.
    icon->Click();
    EXPECT_TRUE(data.IsUnlocked(2));
    EXPECT_EQ(data.GetCoin(), before - price);
    ASSERT_TRUE(CharacterSelection::instance);
    CharacterSelection::instance->currentId = 2;
    CharacterSelection::instance->Play();
    WaitForScene(*world, FighterSceneIndex(2));
    ASSERT_EQ(world->rt().activeSceneIndex(), FighterSceneIndex(2));
    ASSERT_TRUE(GameManagerTest::instance);
    GameManagerTest::instance->Quit();
    WaitForScene(*world, kMenuScene);
    EXPECT_EQ(world->rt().activeSceneIndex(), kMenuScene);
  }
  // The first world is gone by now, so `DataScript::Instance` is fetched again below; the earlier
  // reference belonged to that launch.
  auto again = Launch(save);
  DataScript& data = *DataScript::Instance;
  EXPECT_EQ(data.GetKunai(), 20);
  EXPECT_TRUE(data.IsUnlocked(2));
  EXPECT_EQ(data.GetCurrentId(), 2);
  EXPECT_FALSE(data.CanGetReward());  // the same day: no second gift
}

}  // namespace
}  // namespace dash::game
