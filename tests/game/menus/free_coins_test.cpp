/*
 * Checks the ways to earn coins without playing: one-time rewards for opening a page, and rewarded
 * videos offered by the free coin panel and by the shop. The page tests run the same body for each
 * reward and rebuild the world on the same store to stand for a relaunch. The video tests steer
 * the fake ad service and the clock by hand, stepping the world so that the panel can take in each
 * change.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/text.h"
#include "game/menus/free_coin_panel.h"
#include "game/menus/shop_panel.h"
#include "game/services/admob_manager.h"
#include "tests/game/menus/menu_world.h"

namespace dash::game {
namespace {

using testing_menu::MenuWorld;

// Fetches the panel component from the menu's panel object; the reference belongs to that world
// and must not outlive it.
FreeCoinPanel& Panel(MenuWorld& w) {
  return *w.menu().freeCoinPanel->GetComponent<FreeCoinPanel>();
}

// Describes one reward by the names of its button and store key, and by member pointers, so that
// one test body can read the right amount, address and caption from whichever panel instance it
// has.
struct OneTimeReward {
  const char* name;
  const char* button;
  const char* key;
  int FreeCoinPanel::*reward;
  std::string FreeCoinPanel::*url;
  Text* FreeCoinPanel::*caption;
};

class OneTime : public ::testing::TestWithParam<OneTimeReward> {};

// Each press opens the page; only the first pays, and the caption says so from then on, also
// after reopening the panel and after a relaunch.
TEST_P(OneTime, PaysOnceAndOpensThePageEveryTime) {
  const OneTimeReward& r = GetParam();
  auto store = std::make_shared<MemoryStore>();
  {
    // Scoped so that this world is gone before the second one opens the same store.
    MenuWorld w(store);
    FreeCoinPanel& panel = Panel(w);
    w.menu().FreeCoinBtnClick();
    w.world.Step();
    EXPECT_EQ(store->GetInt(r.key), 0);
    // With a reward of zero the coin comparisons below would pass even if nothing were ever paid.
    ASSERT_GT(panel.*r.reward, 0);
    EXPECT_NE((panel.*r.caption)->text, FreeCoinPanel::kReceived);
    int coins = w.data().GetCoin();
    GameObject& button = w.Named(r.button);
    w.world.Click(button);
    EXPECT_EQ(w.data().GetCoin(), coins + panel.*r.reward);
    EXPECT_EQ((panel.*r.caption)->text, FreeCoinPanel::kReceived);
    EXPECT_EQ(store->GetInt(r.key), 1);
    w.world.Click(button);
    EXPECT_EQ(w.data().GetCoin(), coins + panel.*r.reward);
    // Two clicks must give two requests, although only the first one paid.
    ASSERT_EQ(w.world.opener->requested_urls().size(), 2u);
    EXPECT_EQ(w.world.opener->requested_urls()[1], panel.*r.url);
    // A search that may only match at position 0, so the result is 0 exactly when the address
    // starts with the prefix.
    EXPECT_EQ((panel.*r.url).rfind("https://", 0), 0u);
  }
  // Same store, new world: the paid state can only come from what was saved under the key.
  MenuWorld w(store);
  int coins = w.data().GetCoin();
  w.menu().FreeCoinBtnClick();
  w.world.Step();
  EXPECT_EQ((Panel(w).*r.caption)->text, FreeCoinPanel::kReceived);
  w.world.Click(w.Named(r.button));
  EXPECT_EQ(w.data().GetCoin(), coins);
}

INSTANTIATE_TEST_SUITE_P(
    FreeCoins, OneTime,
    ::testing::Values(OneTimeReward{"Like", "LikePage", "like", &FreeCoinPanel::likeReward,
                                    &FreeCoinPanel::fanpageUrl, &FreeCoinPanel::likeCoinTxt},
                      OneTimeReward{"Rate", "RatePage", "rate", &FreeCoinPanel::rateReward,
                                    &FreeCoinPanel::storePageUrl, &FreeCoinPanel::rateCoinTxt}),
    [](const auto& p) { return std::string(p.param.name); });

// No load is completed here, so the ad manager has no video to play.
TEST(FreeCoinVideoTest, NoVideoLoadedShowsTheNotice) {
  MenuWorld w;
  FreeCoinPanel& panel = Panel(w);
  ASSERT_FALSE(AdmobManager::Instance->HasLoadVideo());
  w.menu().FreeCoinBtnClick();
  w.world.Step();
  EXPECT_FALSE(panel.watchBtn->interactable);
  EXPECT_FALSE(panel.errLoadVideoPanel->activeSelf());
  // Drops the calls recorded while the menu was starting, so that the check for a show request
  // covers only this press.
  w.world.ads->ClearCalls();
  // Calls the handler directly because the watch button is off at this point; the handler must
  // cope with a missing video by itself.
  panel.RewardBtnClick();
  w.world.Step();
  EXPECT_TRUE(panel.errLoadVideoPanel->activeSelf());
  EXPECT_TRUE(w.world.ads->CallsNamed("RewardedVideo.Show").empty());
  w.world.Click(w.Named("VideoNotReady").transform().Find("Window")->Find("Ok")->gameObject());
  EXPECT_FALSE(panel.errLoadVideoPanel->activeSelf());
}

TEST(FreeCoinVideoTest, WatchingLocksTheButtonForAMinute) {
  MenuWorld w;
  FreeCoinPanel& panel = Panel(w);
  // Loads finish only when the test says so, and the step lets the manager see the result before
  // it is asked for a video.
  w.world.ads->CompleteLoads(true);
  w.world.Step();
  ASSERT_TRUE(AdmobManager::Instance->HasLoadVideo());
  w.menu().FreeCoinBtnClick();
  w.world.Step();
  ASSERT_TRUE(panel.watchBtn->interactable);
  int coins = w.data().GetCoin();
  w.world.Click(w.Named("Watch"));
  EXPECT_FALSE(panel.watchBtn->interactable);
  EXPECT_FALSE(panel.errLoadVideoPanel->activeSelf());
  EXPECT_EQ(AdmobManager::Instance->currentRewardVideoMode, AdmobManager::MODE_ADDCOIN);
  // Coins are compared only after the video is finished as rewarded and the world has stepped.
  ASSERT_TRUE(w.world.ads->FinishRewarded(true));
  w.world.Step();
  EXPECT_EQ(w.data().GetCoin(), coins + AdmobManager::Instance->rewardValue);

  // Reopened within the minute, with a fresh video loaded: still locked.
  w.world.ads->CompleteLoads(true);
  w.menu().CloseFreeCoinPanel();
  w.world.clock->Advance(30'000);
  w.menu().FreeCoinBtnClick();
  w.world.Step();
  EXPECT_FALSE(panel.watchBtn->interactable);
  w.menu().CloseFreeCoinPanel();
  // The lock counts time while the panel is closed too: 30 s plus 31 s makes 61 s, just past the
  // minute.
  w.world.clock->Advance(31'000);
  w.menu().FreeCoinBtnClick();
  w.world.Step();
  EXPECT_TRUE(panel.watchBtn->interactable);
}

// The offer has 60 possible values, and 600 presses make it very likely that both ends turn up:
// with even draws, a given value is missed about once in 24,000 runs. The limits are asserted on
// every press, and the text must quote the same number that the ad manager will pay.
TEST(ShopVideoOfferTest, OffersFortyToNinetyNineCoins) {
  MenuWorld w;
  ShopPanel& shop = *ShopPanel::Instance;
  std::set<int> offers;
  for (int i = 0; i < 600; ++i) {
    shop.RewardVideoBtnClick();
    int n = AdmobManager::Instance->rewardValue;
    ASSERT_GE(n, 40);
    ASSERT_LE(n, 99);
    EXPECT_EQ(shop.rewardText->text, "Watch a short video to get " + std::to_string(n) + " coins?");
    offers.insert(n);
  }
  EXPECT_TRUE(offers.count(40));
  EXPECT_TRUE(offers.count(99));
  EXPECT_EQ(AdmobManager::Instance->currentRewardVideoMode, AdmobManager::MODE_ADDCOIN);
  EXPECT_FALSE(shop.rewardVideoBtn->activeSelf());
  EXPECT_TRUE(shop.watchRewardVideoPanel->activeSelf());
  // Declining closes the offer but does not bring the video button back.
  shop.ClickNo();
  EXPECT_FALSE(shop.watchRewardVideoPanel->activeSelf());
  EXPECT_FALSE(shop.rewardVideoBtn->activeSelf());
}

}  // namespace
}  // namespace dash::game
