// Every purchase, unlock and reward in the menu is answered: a confirming line and the coin
// counter counting to its new value, or the not-enough-coins window with a way to free coins.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menus/char_icon.h"
#include "game/menus/character_selection.h"
#include "game/menus/coin_control.h"
#include "game/menus/menu_notice.h"
#include "tests/game/menus/menu_world.h"

namespace dash::game {
namespace {

using testing_menu::MenuWorld;

// Compares three things after each action: the coins in the data, the number the counter shows and
// the line or window that answers the player.
class PurchaseAnswers : public ::testing::Test {
 protected:
  void OpenShop() {
    ASSERT_TRUE(w.menu().OpenPanel("shop"));
    w.world.Seconds(0.6f);
  }
  // The row text is part of the object's name, so it must match the shop's label exactly.
  Button* Buy(const std::string& row) {
    return w.Named("Buy " + row).GetComponent<Button>();
  }
  // Gives an empty string both when no notice object exists and when none is showing.
  std::string Notice() { return MenuNotice::Instance ? MenuNotice::Instance->showing() : ""; }
  // An object that cannot be found counts as not shown, so a false result does not prove that the
  // panel exists.
  bool Shown(const char* name) {
    GameObject* o = w.world.rt().Find(name);
    return o && o->activeInHierarchy();
  }
  // Looked up inside the shop window, so the number read is the shop's own counter. Its `shown`
  // value may lag behind the stored coins while it counts.
  CoinControl& ShopCounter() {
    return *w.Named("ShopWindow").GetComponentInChildren<CoinControl>();
  }

  MenuWorld w;
};

TEST_F(PurchaseAnswers, APurchaseConfirmsAndTheCounterCountsDown) {
  OpenShop();
  const int before = w.data().GetCoin();
  ASSERT_EQ(ShopCounter().shown(), before);
  // The press advances the world by a single step, which leaves the count unfinished for the two
  // checks that follow.
  w.Press(Buy("10 KUNAI"));
  EXPECT_EQ(w.data().GetCoin(), before - DataScript::kunaiPrice);
  EXPECT_EQ(Notice(), "+10 KUNAI!");
  // Counting: between the two values a moment after, at the new one once the count is done.
  EXPECT_LT(ShopCounter().shown(), before);
  EXPECT_GT(ShopCounter().shown(), w.data().GetCoin());
  w.world.Seconds(CoinControl::kCountSeconds + 0.1f);
  EXPECT_EQ(ShopCounter().shown(), w.data().GetCoin());
  // The notice has already been up for the length of the count, so another full `kSeconds` is sure
  // to outlast it.
  w.world.Seconds(MenuNotice::kSeconds);
  EXPECT_EQ(Notice(), "");
}

TEST_F(PurchaseAnswers, AnUnaffordableRowLooksItAndARefusalOffersFreeCoins) {
  // Set before the shop opens, at a balance too low for any of the four rows.
  w.data().SetCoin(100);
  OpenShop();
  for (const char* row : {"10 KUNAI", "MAX HEALTH", "HEALTH ITEM", "MANA ITEM"}) {
    SCOPED_TRACE(row);
    // Red stands in for brightness: a row that can be bought has 1.0, as the test after this one
    // checks.
    EXPECT_LT(Buy(row)->GetComponent<Image>()->color.r, 0.6f) << "dimmed";
  }
  w.Press(Buy("10 KUNAI"));
  EXPECT_EQ(w.data().GetCoin(), 100);
  ASSERT_TRUE(Shown("NotEnoughCoins"));
  // Its FREE COINS button leads to the free-coins panel.
  GameObject& window = w.Named("NotEnoughCoins");
  Button* free = nullptr;
  // The buttons sit one level down, under the window's first child. If none matches, `free` stays
  // null and `Press` reports the failure.
  for (Transform* t : window.transform().children()[0]->children()) {
    if (t->gameObject().name() == "FreeCoins") free = t->gameObject().GetComponent<Button>();
  }
  w.Press(free);
  EXPECT_FALSE(Shown("NotEnoughCoins"));
  EXPECT_TRUE(Shown("FreeCoinPanel"));
}

TEST_F(PurchaseAnswers, AnAffordableRowLooksReady) {
  w.data().SetCoin(10'000);
  OpenShop();
  EXPECT_EQ(Buy("10 KUNAI")->GetComponent<Image>()->color.r, 1.0f);
}

TEST_F(PurchaseAnswers, AFullBagIsSaidNotRefusedForCoins) {
  w.data().SetCoin(10'000);
  // Written straight to the store, under the key the item count is saved by, to fill the bag
  // without buying.
  w.store->SetInt("itemHealth", w.data().maxNumItem);
  OpenShop();
  // Dimmed although 10,000 coins are held, so the look depends on the bag as well as on the
  // balance.
  EXPECT_LT(Buy("HEALTH ITEM")->GetComponent<Image>()->color.r, 0.6f);
  w.Press(Buy("HEALTH ITEM"));
  EXPECT_EQ(w.data().GetCoin(), 10'000);
  EXPECT_FALSE(Shown("NotEnoughCoins"));
  EXPECT_EQ(Notice(), "You carry all the health items you can.");
}

class UnlockAnswers : public PurchaseAnswers {
 protected:
  // Uses `EXPECT` because googletest's `ASSERT` macros return without a value and cannot be used
  // in a function that returns one.
  CharIcon& LockedIcon() {
    EXPECT_TRUE(w.menu().OpenPanel("select"));
    w.world.Step(2);
    CharIcon* icon = CharacterSelection::instance->character.at(2);
    EXPECT_FALSE(icon->hasUnlocked);
    return *icon;
  }
};

TEST_F(UnlockAnswers, AnUnlockIsConfirmedByName) {
  w.data().SetCoin(100'000);
  CharIcon& icon = LockedIcon();
  w.Press(icon.GetComponent<Button>());
  // The first press only opens the question; the unlock waits for the Yes button found below.
  EXPECT_FALSE(icon.hasUnlocked) << "asked first";
  Button* unlock = nullptr;
  for (Transform* t : w.Named("UnlockConfirm").transform().children().at(0)->children()) {
    if (t->gameObject().name() == "Yes") unlock = t->gameObject().GetComponent<Button>();
  }
  w.Press(unlock);
  EXPECT_TRUE(icon.hasUnlocked);
  EXPECT_EQ(Notice(), "Unlocked " + CharacterSelection::instance->characterNames.at(2) + "!");
}

TEST_F(UnlockAnswers, AnUnlockBeyondTheCoinsOffersFreeCoins) {
  // With too few coins the confirmation is skipped and the same press leads to the refusal window.
  w.data().SetCoin(10);
  CharIcon& icon = LockedIcon();
  w.Press(icon.GetComponent<Button>());
  EXPECT_FALSE(icon.hasUnlocked);
  EXPECT_TRUE(Shown("NotEnoughCoins"));
}

TEST_F(PurchaseAnswers, RewardsAndTheDailyGiftSayTheCoins) {
  // The notice is compared with the measured difference, so the test holds whatever amount the
  // reward pays.
  const int before = w.data().GetCoin();
  ASSERT_TRUE(w.menu().OpenPanel("freecoins"));
  w.world.Step(2);
  w.Press(w.Named("LikePage").GetComponent<Button>());
  EXPECT_EQ(Notice(), "+" + std::to_string(w.data().GetCoin() - before) + " COINS!");
  EXPECT_GT(w.data().GetCoin(), before);
  w.menu().CloseFreeCoinPanel();

  const int beforeGift = w.data().GetCoin();
  ASSERT_TRUE(w.menu().OpenPanel("daily"));
  w.world.Step(2);
  w.Press(w.menu().dailyRewardClaimButtons.at(0));
  // Checked first, because an unpaid gift would otherwise be compared with a line announcing 0
  // coins.
  ASSERT_GT(w.data().GetCoin(), beforeGift);
  EXPECT_EQ(Notice(), "+" + std::to_string(w.data().GetCoin() - beforeGift) + " COINS!");
}

}  // namespace
}  // namespace dash::game
