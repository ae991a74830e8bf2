/*
 * Opens the main menu's fighter selection in a simulated world, works it by clicks and the back
 * key, and compares what the tiles show with what is stored. Coins, unlocks and the current
 * fighter are set before OpenMenu, since the panel opens on what it finds there. A tap on a free
 * tile changes only the panel's pick; a tap on a locked one leads to a question if the coins
 * suffice. Play then stores the pick and goes on to a scene, the variant choice or a notice. The
 * last tests drive a separate carousel through its own methods.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/data/data_script.h"
#include "game/menus/char_icon.h"
#include "game/menus/character_icon_script.h"
#include "game/menus/character_selection.h"
#include "game/menus/menu_screen_script.h"
#include "game/menus/unlock_confirm.h"
#include "game/scenes/fighter_catalogue.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/selection_panel_builder.h"
#include "game/scenes/technique_faces.h"
#include "game/sound/sound_manager.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

using test::SimWorld;

// The name is what matters, since Clips reports plays by it; the hundred samples only keep the
// clip from being empty.
std::shared_ptr<const AudioClip> Clip(const std::string& name) {
  return std::make_shared<AudioClip>(name, std::vector<float>(100, 0.1f));
}

// The main menu with the real selection panel: store, sound, a canvas, the panel built first
// (so its frame hooks run before the menu's) and a menu owning it, a quit panel and a main panel.
class SelectionMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this fixture, so TearDown has to put the previous one back; a line logged
    // later would otherwise be written into a destroyed log.
    previousSink_ = SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    data = &world.rt().CreateObject("Data").AddComponent<DataScript>();
    SoundManager& sound = world.rt().CreateObject("Sound").AddComponent<SoundManager>();
    sound.click = Clip("click");
    sound.reward = Clip("reward");
    world.Step();
  }
  void TearDown() override { SetLogSink(previousSink_); }

  // Builds the menu after the test has set the stored values, and opens the selection.
  void OpenMenu() {
    Runtime& rt = world.rt();
    GameObject& canvas = rt.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    panel = &BuildCharacterSelectionPanel(rt, canvas.transform());
    quitPanel = &rt.CreateObject("Quit", &canvas.transform());
    quitPanel->SetActive(false);
    mainPanel = &rt.CreateObject("Main", &canvas.transform());
    GameObject& menuObject = rt.CreateObject("Menu");
    menuObject.SetActive(false);  // fields first, then Awake
    menu = &menuObject.AddComponent<MenuScreenScript>();
    menu->selectCharPanel = panel;
    menu->quitPanel = quitPanel;
    menu->mainPanel = mainPanel;
    menu->selectSkillPanel = &rt.CreateObject("SelectSkill", &canvas.transform());
    menu->selectSkillPanel->SetActive(false);
    menuObject.SetActive(true);
    world.Step();
    menu->OpenSelectCharPanel();
    world.Step();
    selection = panel->GetComponent<CharacterSelection>();
    // In a helper a fatal check returns from the helper only, so a test would run on after a
    // failure here.
    ASSERT_NE(selection, nullptr);
  }

  CharIcon& Icon(int id) { return *selection->character.at(static_cast<size_t>(id)); }
  void Tap(int id) {
    world.Click(Icon(id).gameObject());
    world.Step();
  }
  UnlockConfirm& Confirm() { return *selection->unlockConfirm; }
  // Answers the question before an unlock with its UNLOCK ("Yes") or NOT NOW ("No") button.
  void Answer(const char* button) {
    // The buttons are looked for among the children of the question's first child and matched by
    // object name, not by the words on them.
    for (Transform* t : Confirm().transform().children().at(0)->children()) {
      if (t->gameObject().name() == button) {
        world.Click(t->gameObject());
        world.Step();
        return;
      }
    }
    FAIL() << "no button " << button;
  }
  static bool Within(const Transform& t, const Transform& root) {
    for (const Transform* p = &t; p; p = p->parent()) {
      if (p == &root) return true;
    }
    return false;
  }
  std::vector<std::string> Clips() const {
    std::vector<std::string> names;
    for (const auto& play : world.audio->Plays()) names.push_back(play.clipName);
    return names;
  }
  bool Logged(const std::string& line) const {
    for (const auto& l : log) {
      if (l == line) return true;
    }
    return false;
  }

  // The raw pointers below point to objects created in this world and are not deleted by the
  // fixture; they hold only as long as it does.
  SimWorld world;
  DataScript* data = nullptr;
  GameObject* panel = nullptr;
  GameObject* quitPanel = nullptr;
  GameObject* mainPanel = nullptr;
  MenuScreenScript* menu = nullptr;
  CharacterSelection* selection = nullptr;
  std::vector<std::string> log;

 private:
  LogSink previousSink_;
};

TEST_F(SelectionMenu, OpensOnTheStoredPickWithOnlyItHighlighted) {
  data->SetCurrentId(5);
  // The store keeps an unlock under the fighter's number as text. Without this entry the stored
  // pick would be a locked fighter.
  world.store->SetString("5", "Unlocked");
  OpenMenu();
  EXPECT_EQ(selection->currentId, 5);
  // Walks all tiles up to and including maxId, so a second highlight left on any other tile fails
  // too.
  for (int id = 0; id <= selection->maxId; ++id) {
    const Color expected = id == 5 ? Icon(id).highlightColor : Icon(id).normalColor;
    EXPECT_EQ(Icon(id).GetComponent<Image>()->color, expected) << "id " << id;
    EXPECT_EQ(Icon(id).isSelected, id == 5) << "id " << id;
  }
}

TEST_F(SelectionMenu, IconsShowLockAndPriceFromTheRoster) {
  OpenMenu();
  EXPECT_FALSE(Icon(0).lockBtn->activeSelf());
  EXPECT_FALSE(Icon(1).lockBtn->activeSelf());
  EXPECT_TRUE(Icon(2).lockBtn->activeSelf());
  EXPECT_EQ(Icon(2).priceTxt->text, "1500");
  EXPECT_EQ(Icon(38).priceTxt->text, "50");
  EXPECT_NE(Icon(3).charIcon->sprite, nullptr);
  EXPECT_EQ(Icon(3).charIcon->sprite, selection->characterSprites[3]);
  // The line above would hold even if all tiles shared one picture; this one rules that out for
  // two neighbours.
  EXPECT_NE(selection->characterSprites[3], selection->characterSprites[4]);
}

TEST_F(SelectionMenu, ExactlyEnoughCoinsUnlocksAndPicksTheFighter) {
  // Fighter 6 costs 3000, so this is the lowest sum that buys him; TooFewCoinsChangesNothing tries
  // 2999.
  data->SetCoin(3000);
  OpenMenu();
  Tap(6);
  Answer("Yes");
  EXPECT_FALSE(Confirm().asking());
  EXPECT_EQ(data->GetCoin(), 0);
  EXPECT_TRUE(data->IsUnlocked(6));
  EXPECT_TRUE(Icon(6).hasUnlocked);
  EXPECT_FALSE(Icon(6).lockBtn->activeSelf());
  EXPECT_TRUE(Icon(6).isSelected);
  EXPECT_FALSE(Icon(0).isSelected);
  EXPECT_EQ(Icon(0).GetComponent<Image>()->color, Icon(0).normalColor);
  EXPECT_EQ(selection->currentId, 6);
  EXPECT_EQ(Clips().back(), "reward");
  EXPECT_EQ(data->GetCurrentId(), 0);  // stored only by Play
}

TEST_F(SelectionMenu, ALockedTileShowsTheDimmedFigureAndItsTechniques) {
  OpenMenu();
  for (const FighterDescription& fighter : FighterCatalogue()) {
    // Ids 0 and 1 are free from the start and so do not show the locked tile; entries with a
    // variant other than 0 are passed over.
    if (fighter.variant != 0 || fighter.id < 2) continue;
    SCOPED_TRACE(fighter.name);
    CharIcon& icon = Icon(fighter.id);
    ASSERT_FALSE(icon.hasUnlocked);
    EXPECT_NE(icon.charIcon->sprite, nullptr);
    EXPECT_TRUE(icon.charIcon->gameObject().activeInHierarchy());
    EXPECT_EQ(icon.charIcon->color, icon.lockedPictureColor);
    EXPECT_LT(icon.lockBtn->GetComponent<Image>()->color.a, 0.5f) << "the shade hides the figure";
    // One face per technique of the kit, each with the glyph its run's button shows.
    const std::vector<TechniqueFace> faces = TechniqueFacesOf(fighter.kit());
    std::vector<Sprite> glyphs;
    for (Transform* child : icon.lockBtn->transform().children()) {
      if (child->gameObject().name() != "Technique") continue;
      glyphs.push_back(child->children().at(0)->gameObject().GetComponent<Image>()->sprite);
    }
    // Fatal, because the loop below indexes both lists with one counter.
    ASSERT_EQ(glyphs.size(), faces.size());
    for (size_t i = 0; i < faces.size(); ++i) {
      ASSERT_TRUE(glyphs[i] && faces[i].icon) << i;
      EXPECT_FALSE(glyphs[i]->Empty()) << i;
      // The tile's glyph and the face's icon are compared by triangle count and not by pointer, so
      // they need not be the same mesh object.
      EXPECT_EQ(glyphs[i]->TriangleCount(), faces[i].icon->TriangleCount()) << i;
    }
  }
  // Fighters with techniques show them: the grid is not all bare tiles.
  EXPECT_FALSE(TechniqueFacesOf(FighterCatalogue().at(2).kit()).empty());
  EXPECT_EQ(Icon(1).charIcon->color, Color::White());
}

TEST_F(SelectionMenu, AnUnlockAsksOnceNamingThePriceAndNotNowBuysNothing) {
  data->SetCoin(5000);
  OpenMenu();
  Tap(6);
  ASSERT_TRUE(Confirm().asking());
  EXPECT_EQ(Confirm().askedId(), 6);
  EXPECT_EQ(Confirm().question->text,
            "Unlock " + selection->characterNames.at(6) + " for 3000 coins?");
  EXPECT_EQ(Confirm().figure->sprite, selection->characterSprites.at(6));
  EXPECT_EQ(data->GetCoin(), 5000);
  EXPECT_FALSE(data->IsUnlocked(6));

  // While it asks, only its own buttons take taps: the tiles, Play and close lie beneath.
  UiSystem& ui = world.rt().System<UiSystem>();
  int beneath = 0;
  // Visits each active button outside the question and asks the UI what a tap at its centre would
  // reach. The answer may be nothing or something within the question, but not the button itself.
  world.rt().ForEachActiveComponent([&](Behaviour& c) {
    auto* b = dynamic_cast<Button*>(&c);
    if (!b || Within(b->transform(), Confirm().transform())) return;
    ++beneath;
    Selectable* reached = ui.SelectableAt(ui.ScreenCenterOf(*b->GetComponent<RectTransform>()));
    EXPECT_TRUE(reached == nullptr || Within(reached->transform(), Confirm().transform()))
        << b->gameObject().name() << " takes a tap";
  });
  // Guards against an empty pass: if the search found no buttons, the checks inside it would not
  // run and the test would still succeed.
  EXPECT_GT(beneath, 30);
  for (Transform* t : Confirm().transform().children().at(0)->children()) {
    auto* own = t->gameObject().GetComponent<Button>();
    if (!own) continue;
    // The reverse of the search above: the layer that shields the tiles must not cover the
    // question's own buttons.
    EXPECT_EQ(ui.SelectableAt(ui.ScreenCenterOf(*own->GetComponent<RectTransform>())),
              static_cast<Selectable*>(own))
        << t->gameObject().name() << " does not take its tap";
  }

  Answer("No");
  EXPECT_FALSE(Confirm().asking());
  EXPECT_EQ(data->GetCoin(), 5000);
  EXPECT_FALSE(data->IsUnlocked(6));
  EXPECT_TRUE(Icon(6).lockBtn->activeSelf());
  EXPECT_EQ(selection->currentId, 0);

  // The back key closes the question and leaves the panel open; a second one closes the panel.
  Tap(6);
  ASSERT_TRUE(Confirm().asking());
  world.Press(Key::Escape);
  EXPECT_FALSE(Confirm().asking());
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(quitPanel->activeSelf());
  EXPECT_FALSE(data->IsUnlocked(6));
  world.Press(Key::Escape);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(SelectionMenu, AQuestionLeftOpenIsGoneWhenThePanelIsReopened) {
  data->SetCoin(5000);
  OpenMenu();
  Tap(6);
  ASSERT_TRUE(Confirm().asking());
  menu->CloseSelectCharPanel();
  world.Step();
  menu->OpenSelectCharPanel();
  world.Step();
  EXPECT_FALSE(Confirm().asking());
  EXPECT_FALSE(Confirm().gameObject().activeSelf());
  EXPECT_EQ(data->GetCoin(), 5000);
}

TEST_F(SelectionMenu, TooFewCoinsChangesNothing) {
  data->SetCoin(2999);
  OpenMenu();
  Tap(6);
  EXPECT_EQ(data->GetCoin(), 2999);
  EXPECT_FALSE(data->IsUnlocked(6));
  EXPECT_TRUE(Icon(6).lockBtn->activeSelf());
  EXPECT_FALSE(Icon(6).isSelected);
  EXPECT_TRUE(Icon(0).isSelected);
  EXPECT_EQ(selection->currentId, 0);
  EXPECT_EQ(Clips().back(), "click");
  EXPECT_TRUE(Logged("Don't have enough coin"));
  EXPECT_FALSE(Confirm().asking()) << "nothing to ask about";
}

TEST_F(SelectionMenu, BackClosesTheSelectionOnlyAndKeepsThePick) {
  OpenMenu();
  Tap(1);
  ASSERT_EQ(selection->currentId, 1);
  world.Press(Key::Escape);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(menu->canExit);
  // One press closes one layer: the key that closed the panel must not also open the quit panel.
  EXPECT_FALSE(quitPanel->activeSelf());
  EXPECT_TRUE(mainPanel->activeSelf());
  // The tap changed the pick in the panel only; storage still has fighter 0 until Play.
  EXPECT_EQ(data->GetCurrentId(), 0);

  // Reopened in the same visit: the tapped fighter is still the pick, and Play stores it.
  menu->OpenSelectCharPanel();
  world.Step();
  EXPECT_TRUE(Icon(1).isSelected);
  EXPECT_FALSE(Icon(0).isSelected);
  selection->Play();
  EXPECT_EQ(data->GetCurrentId(), 1);

  // With the panel closed the back key asks to quit again.
  menu->CloseSelectCharPanel();
  world.Press(Key::Escape);
  EXPECT_TRUE(quitPanel->activeSelf());
}

TEST_F(SelectionMenu, PlayLoadsTheFightersSceneOrSaysComingSoon) {
  bool loaded = false;
  // Scenes are registered at the fighter's number plus one: fighter 0 at 1 here, fighter 33 at 34
  // further down.
  world.rt().scenes().Set(1, "fighter 0", [&loaded](Runtime&) { loaded = true; });
  OpenMenu();
  selection->Play();
  EXPECT_FALSE(selection->comingSoon->activeSelf());
  world.Step(2);
  EXPECT_TRUE(loaded);
}

// No scene is registered for fighter 4. Play still stores the pick, then shows the notice and
// leaves the panel open.
TEST_F(SelectionMenu, PlayWithoutASceneShowsComingSoonAndStaysPut) {
  world.store->SetString("4", "Unlocked");
  OpenMenu();
  Tap(4);
  selection->Play();
  world.Step();
  EXPECT_EQ(data->GetCurrentId(), 4);
  EXPECT_TRUE(selection->comingSoon->activeSelf());
  EXPECT_TRUE(panel->activeSelf());
}

TEST_F(SelectionMenu, FighterThirtyThreeOpensTheVariantChoiceInstead) {
  bool loaded = false;
  // The scene is there so that loaded staying false shows that Play chose the variant panel, and
  // not that there was nothing to load.
  world.rt().scenes().Set(34, "fighter 33", [&loaded](Runtime&) { loaded = true; });
  world.store->SetString("33", "Unlocked");
  OpenMenu();
  Tap(33);
  selection->Play();
  world.Step(2);
  EXPECT_EQ(data->GetCurrentId(), 33);
  EXPECT_TRUE(menu->selectSkillPanel->activeSelf());
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(selection->comingSoon->activeSelf());
}

// The carousel: pictures 2f - 1 (free) and 2f (locked) of fighter f.
class Carousel : public SelectionMenu {
 protected:
  // startIndex is a picture index and not a fighter number; 7, for example, is the free picture of
  // fighter 4. It is stored before the carousel exists, so the carousel finds it on its first
  // frame.
  void Build(int startIndex) {
    data->SetCurrentId(startIndex);
    GameObject& o = world.rt().CreateObject("Carousel");
    carousel = &o.AddComponent<CharacterIconScript>();
    o.AddComponent<Image>();
    for (int i = 0; i <= 10; ++i) {
      // Each picture is an empty mesh of its own, so the tests can tell them apart by pointer.
      pictures.push_back(std::make_shared<const Mesh>());
    }
    carousel->character = pictures;
    carousel->maxId = 9;
    caption = &world.rt().CreateObject("Caption").AddComponent<Text>();
    carousel->unlockButtonText = caption;
    world.Step();
  }
  CharacterIconScript* carousel = nullptr;
  Text* caption = nullptr;
  std::vector<Sprite> pictures;
};

// Steps go by two, over the free pictures. With maxId 9, the step from 7 would reach 9 and goes to
// 1 instead; back from 1 lands on 7, so 9 is passed over both ways.
TEST_F(Carousel, WrapsAtBothEnds) {
  Build(7);
  carousel->NextCharacter();
  EXPECT_EQ(carousel->currentId, 1);
  carousel->PreviousCharacter();
  EXPECT_EQ(carousel->currentId, 7);  // maxId - 2
}

TEST_F(Carousel, ShowsNameWhenFreeAndPriceWhenLocked) {
  Build(1);  // fighter 1, free
  EXPECT_EQ(caption->text, "Torvin");
  EXPECT_EQ(carousel->currentCharacter->sprite, pictures[1]);
  carousel->NextCharacter();  // index 3: fighter 2, locked
  EXPECT_EQ(caption->text, "1500");
  // Index 3 belongs to fighter 2, and being locked he shows picture 2 * 2 = 4. Once he is unlocked
  // the caption turns from the price to the name.
  EXPECT_EQ(carousel->currentCharacter->sprite, pictures[4]);
  data->SetCoin(1500);
  carousel->Unlock();
  EXPECT_EQ(caption->text, "Caldor");
  EXPECT_EQ(data->GetCoin(), 0);
}

}  // namespace
}  // namespace dash::game
