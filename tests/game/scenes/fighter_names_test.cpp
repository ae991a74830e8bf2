// A fighter is called by one name wherever the player meets it: picked in the selection grid, under
// its large portrait, and in its run. Every name comes from its catalogue row.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_script.h"
#include "game/flow/game_manager.h"
#include "game/menus/char_icon.h"
#include "game/menus/character_selection.h"
#include "game/menus/menu_screen_script.h"
#include "game/menus/unlock_confirm.h"
#include "game/scenes/fighter_catalogue.h"
#include "game/scenes/game_scenes.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

TEST(FighterNames, TheGridThePortraitAndTheRunShowTheCataloguesNameForEveryId) {
  test::SimWorld world;
  GameManager::Instance()->gameState = GameState::NullState;
  InstallGameScenes(world.rt());
  world.Load(kMenuScene);
  world.Step(2);
  ASSERT_TRUE(MenuScreenScript::Instance->OpenPanel("select"));
  world.Step(1);
  CharacterSelection* selection = CharacterSelection::instance.get();
  ASSERT_NE(selection, nullptr);
  DataScript::Instance->AddCoin(10'000'000);  // every locked fighter is bought on the way
  auto* name = world.rt().Find("CurrentName")->GetComponent<Text>();
  auto* portrait = world.rt().Find("CurrentCharacter")->GetComponent<Image>();

  std::set<int> ids;
  for (const FighterDescription& d : FighterCatalogue()) {
    if (d.variant != 0) continue;
    SCOPED_TRACE(d.id);
    ids.insert(d.id);
    EXPECT_FALSE(d.name.empty());
    EXPECT_NE(d.name, "Unlocked");  // the name table's answer for an id it has no name for

    CharIcon* icon = selection->character.at(static_cast<size_t>(d.id));
    ASSERT_NE(icon, nullptr);
    for (int tap = 0; tap < 2 && selection->currentId != d.id; ++tap) {
      world.Click(icon->gameObject());
      world.Step(1);
      // A locked one asks first: its UNLOCK buys it.
      if (selection->unlockConfirm->asking()) {
        for (Transform* t : selection->unlockConfirm->transform().children().at(0)->children()) {
          if (t->gameObject().name() == "Yes") world.Click(t->gameObject());
        }
        world.Step(1);
      }
    }
    ASSERT_EQ(selection->currentId, d.id);
    world.Step(1);
    EXPECT_EQ(name->text, d.name);
    EXPECT_EQ(portrait->sprite, selection->characterSprites.at(static_cast<size_t>(d.id)));
    EXPECT_EQ(icon->charIcon->sprite, portrait->sprite);
  }
  EXPECT_EQ(ids.size(), static_cast<size_t>(kMaxFighterId + 1));

  for (const FighterDescription& d : FighterCatalogue()) {
    if (d.variant != 0) continue;
    SCOPED_TRACE(d.id);
    EXPECT_EQ(world.rt().scenes().name(FighterSceneIndex(d.id)), d.name);
    world.Load(FighterSceneIndex(d.id));
    GameObject* fighter = world.rt().FindWithTag("Player");
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->name(), d.name);
  }
}

// The names the catalogue reads from the roster's table stand at the fighter's own id; the
// fighters the table has no entry for carry their own, and so does id 33, whose pick plays Caldor's
// two variants (the table's Tessik there is the fighter of id 28).
TEST(FighterNames, TheCatalogueTakesTheRostersNameAtTheSameId) {
  struct Case {
    int id;
    const char* name;
  };
  const Case cases[] = {{0, "Kaito"},   {1, "Torvin"},  {2, "Caldor"},   {28, "Tessik"},
                        {29, "Gavrel"}, {33, "Caldor"}, {34, "Gorvash"}, {35, "Silme"},
                        {36, "Tolk"},   {37, "Pyra"},   {38, "Ondrel"}};
  for (const Case& c : cases) {
    EXPECT_EQ(FighterCatalogue().at(static_cast<size_t>(c.id)).name, c.name) << "id " << c.id;
  }
}

}  // namespace
}  // namespace dash::game
