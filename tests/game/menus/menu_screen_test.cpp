/*
 * Drives the menu scene through simulated input and checks what the player would find afterwards:
 * stored coins and items, panel visibility, recorded sounds and the active scene. Most tests build
 * a `MenuWorld`, act through button presses, the back key or direct calls on the menu script, step
 * the world so the scripts can react, then compare `DataScript` with the screen. The settings and
 * tutorial tests pass one store through several launches to prove persistence. The last test
 * assembles its own tiny scene, because there the order in which two scripts update is the point.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/menus/upgrade_health.h"
#include "tests/game/menus/menu_world.h"

namespace dash::game {
namespace {

using testing_menu::MenuWorld;

// Buying at and just under each price. Prices come from the store itself so a changed price
// table still tests the threshold.
enum class Item { Kunai, Upgrade, HealthItem, ManaItem };
// One row of the table: the state before the press and whether the purchase should go through.
// With `coinsOverPrice` at -1 the player holds one coin too few.
struct PurchaseCase {
  const char* name;
  Item item;
  int coinsOverPrice;  // coins held minus the price
  int itemsHeld;       // health level for the upgrade, item count for the items
  bool bought;
};

// The kunai and upgrade prices are read from the game data, while both items share the literal
// 200, which has to stay equal to what the shop charges or their exact and one-short rows fail.
int PriceOf(Item item, DataScript& data) {
  switch (item) {
    case Item::Kunai:
      return DataScript::kunaiPrice;
    case Item::Upgrade:
      return data.GetLifePrice();
    default:
      return 200;
  }
}

int Held(Item item, DataScript& data) {
  switch (item) {
    case Item::Kunai:
      return data.GetKunai();
    case Item::Upgrade:
      return data.GetHealth();
    case Item::HealthItem:
      return data.GetNumItemHealth();
    case Item::ManaItem:
      return data.GetNumItemMana();
  }
  // Reached only for a value outside the four enumerators; it gives the function a result on that
  // path.
  return 0;
}

void SetHeld(Item item, DataScript& data, int n) {
  switch (item) {
    case Item::Kunai:
      data.SetKunai(n);
      break;
    case Item::Upgrade:
      data.SaveHealth(n);
      break;
    case Item::HealthItem:
      data.SaveItemHealth(n);
      break;
    case Item::ManaItem:
      data.SaveItemMana(n);
      break;
  }
}

class Purchase : public ::testing::TestWithParam<PurchaseCase> {};

// Traced for KunaiNoCap: the player holds price + 5 coins and 990 kunai, presses Buy, and must end
// with 5 coins and 1000 kunai. For UpgradeOneShort the balance stays at price - 1 and the health
// level at 3.
TEST_P(Purchase, TakesThePriceOnlyWhenAffordable) {
  const PurchaseCase& c = GetParam();
  MenuWorld w;
  DataScript& data = w.data();
  // Set before the price is read, so the upgrade is priced at the health level the case starts
  // from.
  SetHeld(c.item, data, c.itemsHeld);
  int price = PriceOf(c.item, data);
  // A price of zero would make the one-short rows start from a negative balance, so the test stops
  // here instead.
  ASSERT_GT(price, 0);
  data.SetCoin(price + c.coinsOverPrice);
  w.menu().OpenShop();
  w.world.Seconds(0.5f);
  // Cleared once the opening has played out, so the sounds counted below come from the purchase
  // press.
  w.world.audio->ClearPlays();

  // Indexed by the numeric value of `Item`, so the names must keep the order of the enumerators.
  const char* button[] = {"Buy 10 KUNAI", "Buy MAX HEALTH", "Buy HEALTH ITEM", "Buy MANA ITEM"};
  w.Press(w.Named(button[static_cast<int>(c.item)]).GetComponent<Button>());

  int gained = c.item == Item::Kunai ? 10 : 1;
  // After a purchase the price is gone and just the surplus remains; after a refusal the whole
  // starting balance must still be there.
  EXPECT_EQ(data.GetCoin(), c.bought ? c.coinsOverPrice : price + c.coinsOverPrice);
  EXPECT_EQ(Held(c.item, data), c.itemsHeld + (c.bought ? gained : 0));
  // The upgrade and both items share one success clip; kunai have their own.
  const char* success = c.item == Item::Kunai ? "kunai" : "health";
  EXPECT_EQ(w.PlaysOf(success), c.bought ? 1 : 0);
  // The two sounds exclude each other: a purchase plays its success clip and no click, a refusal
  // plays one click.
  EXPECT_EQ(w.PlaysOf("click"), c.bought ? 0 : 1);
  // The shop's own counters show the result.
  Text* count = c.item == Item::Kunai        ? w.menu().currentKunai
                : c.item == Item::HealthItem ? w.menu().currentItemLife
                : c.item == Item::ManaItem   ? w.menu().currentItemMana
                                             : nullptr;
  // The upgrade has no counter in this choice, so its rows skip the check; its level display is
  // tested separately below.
  if (count) {
    EXPECT_EQ(count->text, std::to_string(Held(c.item, data)));
  }
}

// The two Full rows hold 500 coins more than the price, so the refusal must come from the count of
// 5 and not from money. ManaItemExact starts at 4 and shows that the fifth item can still be
// bought. The lambda turns each row's name into part of the test name, so names must be unique and
// contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Shop, Purchase,
    ::testing::Values(PurchaseCase{"KunaiExact", Item::Kunai, 0, 0, true},
                      PurchaseCase{"KunaiOneShort", Item::Kunai, -1, 0, false},
                      PurchaseCase{"KunaiNoCap", Item::Kunai, 5, 990, true},
                      PurchaseCase{"UpgradeExact", Item::Upgrade, 0, 3, true},
                      PurchaseCase{"UpgradeOneShort", Item::Upgrade, -1, 3, false},
                      PurchaseCase{"UpgradeTopPrice", Item::Upgrade, 0, 5, true},
                      PurchaseCase{"HealthItemExact", Item::HealthItem, 0, 0, true},
                      PurchaseCase{"HealthItemOneShort", Item::HealthItem, -1, 0, false},
                      PurchaseCase{"HealthItemFull", Item::HealthItem, 500, 5, false},
                      PurchaseCase{"ManaItemExact", Item::ManaItem, 0, 4, true},
                      PurchaseCase{"ManaItemFull", Item::ManaItem, 500, 5, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Starts one level below the top, so a single purchase crosses from "5/6" with a price to "6/6"
// with an empty price and a dead button. The display is read after a step because it refreshes as
// the world runs.
TEST(UpgradeHealthTest, TopLevelShowsFullAndDisablesTheButton) {
  MenuWorld w;
  w.data().SaveHealth(5);
  // A large balance, so the refusal at level 6 is about the level and not about coins.
  w.data().SetCoin(1'000'000);
  w.world.Step();
  UpgradeHealth& display = *UpgradeHealth::Instance;
  EXPECT_EQ(display.healthText->text, "5/6");
  EXPECT_EQ(display.priceText->text, std::to_string(w.data().GetLifePrice()));
  EXPECT_TRUE(display.upgradeButton->interactable);

  w.menu().BuyLife();
  w.world.Step();
  EXPECT_EQ(w.data().GetHealth(), 6);
  EXPECT_EQ(display.healthText->text, "6/6");
  EXPECT_EQ(display.priceText->text, "");
  EXPECT_FALSE(display.upgradeButton->interactable);
  // At the top a purchase changes nothing, even called directly.
  int coins = w.data().GetCoin();
  w.world.audio->ClearPlays();
  w.menu().BuyLife();
  EXPECT_EQ(w.data().GetCoin(), coins);
  EXPECT_EQ(w.data().GetHealth(), 6);
  EXPECT_EQ(w.PlaysOf("click"), 1);
}

// The back key with each panel open.
struct BackCase {
  // The name handed to `OpenPanel`; it is dereferenced and turned into a string, so it must not be
  // null.
  const char* panel;
  bool quitAsked;
  const char* stillOpen;  // the panel object that must still be shown, or null
};

class BackKey : public ::testing::TestWithParam<BackCase> {};

// The select case expects its panel to close. The daily and free-coins panels stay up and merely
// hold back the quit question, and with the confirmation already open another press leaves it
// open.
TEST_P(BackKey, ClosesModalPanelsBeforeAskingToQuit) {
  const BackCase& c = GetParam();
  MenuWorld w;
  MenuScreenScript& menu = w.menu();
  // Tests the first character: a case without a panel name presses the key on the bare menu.
  if (*c.panel) {
    ASSERT_TRUE(menu.OpenPanel(c.panel));
  }
  w.world.Step();
  w.world.Press(Key::Escape);
  EXPECT_EQ(menu.quitPanel->activeSelf(), c.quitAsked);
  // The back key may ask but must not end the app by itself, whichever panel was open.
  EXPECT_EQ(w.world.rt().quitRequested(), false);
  if (c.quitAsked) {
    EXPECT_FALSE(menu.mainPanel->activeSelf());
    EXPECT_FALSE(menu.mainShop->activeSelf());
  }
  if (c.stillOpen) {
    EXPECT_TRUE(w.Named(c.stillOpen).activeSelf());
  }
  // Converted to a string so that the text is compared and not the two pointers.
  if (std::string(c.panel) == "select") {
    // The selection panel takes the press and closes; the menu may exit again afterwards.
    EXPECT_FALSE(menu.selectCharPanel->activeSelf());
    EXPECT_TRUE(menu.canExit);
    w.world.Press(Key::Escape);
    EXPECT_TRUE(menu.quitPanel->activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(Menu, BackKey,
                         ::testing::Values(BackCase{"", true, nullptr},
                                           BackCase{"select", false, nullptr},
                                           BackCase{"daily", false, "DailyWindow"},
                                           BackCase{"freecoins", false, "FreeCoinPanel"},
                                           BackCase{"quit", true, "QuitPanel"}),
                         [](const auto& p) {
                           // The bare-menu case gets a readable word here, since it has no panel
                           // name to build the test name from.
                           std::string panel = p.param.panel;
                           return panel.empty() ? std::string("none") : panel;
                         });

TEST(QuitPanelTest, CancelRestoresTheMenuAndQuitEndsTheApp) {
  MenuWorld w;
  MenuScreenScript& menu = w.menu();
  w.world.Press(Key::Escape);
  ASSERT_TRUE(menu.quitPanel->activeSelf());
  // Reaches the button by its path, Window then No, starting from the panel itself.
  w.Press(w.Named("QuitPanel")
              .transform()
              .Find("Window")
              ->Find("No")
              ->gameObject()
              .GetComponent<Button>());
  EXPECT_FALSE(menu.quitPanel->activeSelf());
  // These objects must all be active again after a cancel; the name is streamed so a failure tells
  // which one stayed hidden.
  for (GameObject* o : {menu.mainPanel, menu.shopWindow, menu.creditPanel, menu.mainShop}) {
    EXPECT_TRUE(o->activeSelf()) << o->name();
  }
  w.world.Press(Key::Escape);
  menu.Quit();
  // `Quit` leaves a request on the runtime, which the test can read while the world is still
  // alive.
  EXPECT_TRUE(w.world.rt().quitRequested());
}

// Settings survive a relaunch, and the toggles start from the stored values (random mode is off
// on a first run, the sound settings on).
TEST(SettingsTest, TogglesAreSavedAndRestored) {
  // Shared by three launches. The sound switch goes on, off, on; music goes on, off and stays off;
  // random mode goes off, on, off. The inner blocks destroy one world before the next is built, so
  // the values can pass between them only through this store.
  auto store = std::make_shared<MemoryStore>();
  auto clickToggles = [](MenuWorld& w, std::vector<const char*> names) {
    w.menu().OpenPanel("settings");
    w.world.Step();
    for (const char* name : names) w.world.Click(w.Named(name));
  };
  {
    MenuWorld w(store);
    MenuScreenScript& menu = w.menu();
    ASSERT_TRUE(menu.togleSound->isOn());
    ASSERT_TRUE(menu.togleMusic->isOn());
    ASSERT_FALSE(menu.togleMode->isOn());
    clickToggles(w, {"SoundToggle", "MusicToggle", "ModeToggle"});
    EXPECT_FALSE(w.data().IsSoundEnable());
    EXPECT_FALSE(w.data().IsMusicEnable());
    EXPECT_TRUE(w.data().GetRandomMode());
  }
  {
    MenuWorld w(store);
    MenuScreenScript& menu = w.menu();
    EXPECT_FALSE(menu.togleSound->isOn());
    EXPECT_FALSE(menu.togleMusic->isOn());
    EXPECT_TRUE(menu.togleMode->isOn());
    // No click from any menu button while effects are off.
    w.world.audio->ClearPlays();
    // Three menu actions in a row, called directly, so any click that ignored the setting would be
    // recorded.
    menu.OpenPanel("shop");
    menu.BuyKunai();
    menu.CloseShop();
    EXPECT_EQ(w.PlaysOf("click"), 0);
    clickToggles(w, {"SoundToggle", "ModeToggle"});
    EXPECT_TRUE(w.data().IsSoundEnable());
    EXPECT_FALSE(w.data().GetRandomMode());
    // Music was not clicked in this launch, so changing its neighbours must leave it off.
    EXPECT_FALSE(w.data().IsMusicEnable());
  }
  MenuWorld w(store);
  EXPECT_TRUE(w.menu().togleSound->isOn());
  EXPECT_FALSE(w.menu().togleMusic->isOn());
  EXPECT_FALSE(w.menu().togleMode->isOn());
}

TEST(TutorialHintTest, ShownUntilTheTutorialIsStartedOnce) {
  auto store = std::make_shared<MemoryStore>();
  {
    MenuWorld w(store);
    // The launch itself writes the key with 0, which is the state in which the hint is shown.
    EXPECT_TRUE(store->HasKey("hasPlayTutorial"));
    EXPECT_EQ(store->GetInt("hasPlayTutorial"), 0);
    EXPECT_TRUE(w.menu().tutorialTxt->activeSelf());
    // No tutorial scene yet: the entry shows the how-to-play page instead of loading nothing.
    w.menu().PlayTutorial();
    w.world.Seconds(0.5f);
    EXPECT_EQ(w.menu().menuCanvasAnimator->CurrentState(), MenuScreenScript::kOpenTutorial);
    EXPECT_EQ(w.world.rt().activeSceneIndex(), 0);
  }
  MenuWorld w(store);
  // Showing the how-to-play page counted as starting the tutorial, so the next launch drops the
  // hint.
  EXPECT_FALSE(w.menu().tutorialTxt->activeSelf());
}

TEST(VariantChoiceTest, MissingSceneShowsComingSoonInsteadOfLoading) {
  MenuWorld w;
  MenuScreenScript& menu = w.menu();
  menu.ShowSelectSkillPanel();
  w.world.Step();
  w.Press(w.Named("SelectSkillPanel")
              .transform()
              .Find("Window")
              ->Find("Skarn")
              ->gameObject()
              .GetComponent<Button>());
  EXPECT_TRUE(menu.comingSoonPanel->activeSelf());
  EXPECT_EQ(w.world.rt().activeSceneIndex(), 0);

  // Stays -1 unless the scene builder below runs, which separates a load that happened from one
  // that was skipped.
  int loaded = -1;
  // The builder captures a local by reference, so the load has to happen before this test returns;
  // the steps below run it.
  w.world.rt().scenes().Set(MenuScreenScript::kTenrixCaldorScene, "variant",
                            [&loaded](Runtime& rt) { loaded = rt.activeSceneIndex(); });
  menu.PlayAsTenrixCaldor();
  w.world.Step(2);
  EXPECT_EQ(loaded, MenuScreenScript::kTenrixCaldorScene);
}

// Panels are not closed between rows, so each row first checks that its own panel is still shut.
// The last three rows read the state of one shared animator, which is why they compare state names
// instead of active objects.
TEST(MenuPanelsTest, EveryNamedPanelOpens) {
  MenuWorld w;
  MenuScreenScript& menu = w.menu();
  EXPECT_FALSE(menu.OpenPanel("nowhere"));
  struct Shown {
    const char* name;
    std::function<bool()> open;
  } cases[] = {
      {"settings", [&] { return menu.settingWindow->activeSelf(); }},
      {"select", [&] { return menu.selectCharPanel->activeSelf(); }},
      {"daily", [&] { return menu.dailyWindown->activeSelf(); }},
      {"freecoins", [&] { return menu.freeCoinPanel->activeSelf(); }},
      {"quit", [&] { return menu.quitPanel->activeSelf(); }},
      {"shop", [&] { return menu.menuCanvasAnimator->CurrentState() == "OpenShop"; }},
      {"credits", [&] { return menu.menuCanvasAnimator->CurrentState() == "OpenCredit"; }},
      {"howto", [&] { return menu.menuCanvasAnimator->CurrentState() == "OpenTutorial"; }},
  };
  for (auto& c : cases) {
    EXPECT_FALSE(c.open()) << c.name;
    EXPECT_TRUE(menu.OpenPanel(c.name)) << c.name;
    w.world.Step();
    EXPECT_TRUE(c.open()) << c.name;
  }
}

}  // namespace
}  // namespace dash::game

namespace dash::game {
namespace {

// A panel updated before the menu that closes itself on the back key while shown, as the
// selection panel does: the menu must not spend the same press on the quit confirmation.
class ClosesOnBack : public Behaviour {
 public:
  // Reads the same key press as the menu does, in the same frame; the check on `Instance` covers
  // frames in which no menu exists.
  void Update() override {
    if (runtime().input().GetKeyDown(Key::Escape) && MenuScreenScript::Instance) {
      MenuScreenScript::Instance->CloseSelectCharPanel();
    }
  }
};

TEST(BackKeyOrderTest, PanelClosedByThePressUpdatedFirstDoesNotAlsoAskToQuit) {
  test::SimWorld world;
  MenuScreenScript* menu = nullptr;
  {
    Runtime::BuildScope scope(world.rt());
    // Created ahead of the menu object so that its script updates first; swapping the two would no
    // longer exercise the order this test is about.
    GameObject& selection = world.rt().CreateObject("SelectPanel");
    selection.AddComponent<ClosesOnBack>();
    GameObject& canvas = world.rt().CreateObject("Menu");
    menu = &canvas.AddComponent<MenuScreenScript>();
    menu->selectCharPanel = &selection;
    menu->quitPanel = &world.rt().CreateObject("QuitPanel");
    // Hidden from the start, so that finding it active later can only mean the menu asked to quit.
    menu->quitPanel->SetActive(false);
  }
  world.Step();
  menu->OpenSelectCharPanel();
  world.Press(Key::Escape);
  EXPECT_FALSE(menu->selectCharPanel->activeSelf());
  // The menu is free to exit again by the end of this press, yet the press itself must not have
  // opened the confirmation. The second press does.
  EXPECT_TRUE(menu->canExit);
  EXPECT_FALSE(menu->quitPanel->activeSelf());
  world.Press(Key::Escape);
  EXPECT_TRUE(menu->quitPanel->activeSelf());
}

}  // namespace
}  // namespace dash::game
