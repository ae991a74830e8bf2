// The fighter scene's kunai and item buttons, pressed as a player would.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/kunai_button.h"
#include "game/flow/game_manager.h"
#include "game/scenes/game_scenes.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

// Runs against the installed game scenes rather than a hand-built world, so the widget names and
// tags used here must match what FighterSceneIndex(0) builds.
class KunaiSceneTest : public ::testing::Test {
 protected:
  // The item counts go into the store before the scene loads, because the buttons are expected to
  // show them straight after loading. They differ, 2 and 3, so a swapped label would fail.
  void SetUp() override {
    GameManager::Instance()->gameState = GameState::NullState;
    world.store->SetInt("itemHealth", 2);
    world.store->SetInt("itemMana", 3);
    InstallGameScenes(world.rt());
    world.Load(FighterSceneIndex(0));
    world.Step();
  }
  // The game state sits in a singleton that outlives this fixture's world, so it is put back for
  // whichever test runs next.
  void TearDown() override { GameManager::Instance()->gameState = GameState::NullState; }

  GameObject& Widget(const char* name) {
    GameObject* o = world.rt().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }

  test::SimWorld world;
};

TEST_F(KunaiSceneTest, TheLeftButtonThrowsAKunaiThatFliesLeftAndSpendsOne) {
  GameObject* fighter = world.rt().FindWithTag("Player");
  ASSERT_NE(fighter, nullptr);
  const int stock = world.store->GetInt("kunai");
  ASSERT_GT(stock, 0);
  // Outlasts the 2 s cooldown that a kunai button starts with; an earlier click would be refused.
  world.Seconds(2.1f);
  GameObject& button = Widget("KunaiLeft");
  ASSERT_NE(button.GetComponent<KunaiButton>(), nullptr);

  world.Click(button);
  EXPECT_EQ(fighter->GetComponent<DirectionControl>()->currentDirection, "left");
  std::vector<GameObject*> thrown;
  // The kunai appears when the throw clip releases it, not on the click. Stopping at the first
  // frame that has one keeps the position read below close to the release point.
  for (int frame = 0; frame < 60 && thrown.empty(); ++frame) {
    world.Step();
    thrown = world.rt().FindGameObjectsWithTag("Kunai");
  }
  ASSERT_EQ(thrown.size(), 1u);
  EXPECT_EQ(world.store->GetInt("kunai"), stock - 1);
  const float x = thrown[0]->transform().position().x;
  EXPECT_LT(x, fighter->transform().position().x);
  world.Step(2);  // enemies come in far off: nothing is in reach yet
  // Checked again before thrown[0] is used, since the pointer was taken two steps earlier.
  ASSERT_EQ(world.rt().FindGameObjectsWithTag("Kunai").size(), 1u);
  EXPECT_LT(thrown[0]->transform().position().x, x);
}

TEST_F(KunaiSceneTest, TheItemButtonsShowTheStoredCountsAndSpendOnlyWhenTheyMay) {
  Text* health = world.rt().FindWithTag("HealthButton")->GetComponentInChildren<Text>();
  Text* mana = world.rt().FindWithTag("ManaButton")->GetComponentInChildren<Text>();
  ASSERT_NE(health, nullptr);
  ASSERT_NE(mana, nullptr);
  EXPECT_EQ(health->text, "2");
  EXPECT_EQ(mana->text, "3");

  world.Click(Widget("HealthItemButton"));  // full health: refused
  world.Click(Widget("ManaItemButton"));
  EXPECT_EQ(health->text, "2");
  EXPECT_EQ(world.store->GetInt("itemHealth"), 2);
  EXPECT_EQ(mana->text, "2");
  EXPECT_EQ(world.store->GetInt("itemMana"), 2);
}

}  // namespace
}  // namespace dash::game
