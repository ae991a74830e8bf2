/*
 * Covers what follows a declined continue offer: the double-coins video and the replay button.
 * GiveUp brings each test to the game-over panel, and ads that should be ready are loaded before
 * it. The coins stay in the run manager until a replay credits them to the store, which starts at
 * 3000. Replay then reloads the game scene, at once or after an interstitial closes, and the build
 * count shows which of the two happened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/flow/flow_world.h"

namespace dash::game {
namespace {

using testing_flow::FlowWorld;
using testing_flow::TraceLines;

// Ends the run and declines the continue offer: the game-over panel is up.
void GiveUp(FlowWorld& flow, int coins) {
  // Coins go in while the run is still on, and No can only answer an offer that GameOver has
  // raised. The Step at the end lets the panel run a frame before a test looks at it.
  flow.game.run->IncreaseCoin(coins);
  flow.game.run->GameOver();
  flow.game.continuePanel->No();
  flow.world.Step();
}

TEST(GameOverPanelTest, TheDoubleCoinsOfferNeedsAReadyVideo) {
  for (bool ready : {false, true}) {
    FlowWorld flow;
    flow.StartRun();
    // Must come before GiveUp, so that the video is already there when the panel opens.
    if (ready) flow.LoadAds();
    GiveUp(flow, 10);
    EXPECT_EQ(GameOverPanelScript::instance.get(), flow.game.panelScript);
    EXPECT_EQ(flow.game.rewardVideoBtn->activeSelf(), ready) << ready;
  }
}

TEST(GameOverPanelTest, TheConfirmationOpensAndCloses) {
  FlowWorld flow;
  flow.StartRun();
  flow.LoadAds();
  GiveUp(flow, 10);
  flow.game.panelScript->ClickRewardBtn();
  EXPECT_FALSE(flow.game.rewardVideoBtn->activeSelf());
  EXPECT_TRUE(flow.game.rewardPanel->activeSelf());
  flow.game.panelScript->ClickNo();
  EXPECT_FALSE(flow.game.rewardPanel->activeSelf());
  // Opening and refusing the confirmation must not start a video; only ClickYes does.
  EXPECT_EQ(flow.Shown("RewardedVideo.Show"), 0);
}

TEST(GameOverPanelTest, AWatchedVideoDoublesTheCoinsTheReplayCredits) {
  TraceLines trace;
  FlowWorld flow;
  flow.StartRun();
  flow.LoadAds();
  GiveUp(flow, 35);
  flow.game.panelScript->ClickRewardBtn();
  flow.game.panelScript->ClickYes();
  EXPECT_FALSE(flow.game.rewardPanel->activeSelf());
  EXPECT_EQ(AdmobManager::Instance->currentRewardVideoMode, AdmobManager::MODE_DOUBLE_COIN);
  ASSERT_EQ(flow.Shown("RewardedVideo.Show"), 1);

  ASSERT_TRUE(flow.world.ads->FinishRewarded(true));
  // The reward takes effect during the frame after the video ends, so the coins are read after
  // this Step.
  flow.world.Step();
  EXPECT_EQ(flow.game.run->currentCoin, 70);
  EXPECT_EQ(flow.data().GetCoin(), 3000);  // credited only when the run is saved

  // A leftover value that makes the reset visible: RePlay has to bring it to 0. It must not reach
  // the total either, which is 3000 + 70 = 3070.
  flow.data().currentCoin = 5;
  flow.game.replayButton->RePlay();
  EXPECT_EQ(flow.data().currentCoin, 0);
  flow.world.Step();
  EXPECT_EQ(flow.data().GetCoin(), 3070);
  EXPECT_EQ(flow.game.builds, 2);
  EXPECT_EQ(trace.Of("replay").size(), 1u);
}

TEST(GameOverPanelTest, AVideoClosedEarlyLeavesTheCoins) {
  FlowWorld flow;
  flow.StartRun();
  flow.LoadAds();
  GiveUp(flow, 35);
  flow.game.panelScript->ClickYes();
  // The argument false means the video ended without a reward, so the 35 coins stay as they are.
  ASSERT_TRUE(flow.world.ads->FinishRewarded(false));
  flow.world.Step();
  EXPECT_EQ(flow.game.run->currentCoin, 35);
}

TEST(ReplayButtonTest, ReplayReloadsAtOnceWhenNoInterstitialIsDue) {
  FlowWorld flow;
  flow.StartRun();
  flow.LoadAds();
  // Too short a time for an interstitial to be due, though ads are loaded. The next test advances
  // by 31,000 and gets one, so the limit lies between the two.
  flow.world.clock->Advance(10'000);
  GiveUp(flow, 12);
  // Puts a different close action in place beforehand. The replay must still end in the game
  // scene.
  AdmobManager::Instance->currentTypeActionWhenCloseFullAds = TypeActionWhenCloseFullAds::QUIT;

  flow.game.replayButton->RePlay();
  flow.world.Step();
  EXPECT_EQ(flow.scene(), FlowWorld::kGame);
  EXPECT_EQ(flow.game.builds, 2);
  EXPECT_EQ(flow.data().GetCoin(), 3012);
  EXPECT_EQ(flow.Shown("Interstitial.Show"), 0);
}

TEST(ReplayButtonTest, ReplayWaitsForADueInterstitialToClose) {
  FlowWorld flow;
  flow.StartRun();
  flow.LoadAds();
  flow.world.clock->Advance(31'000);
  GiveUp(flow, 12);

  flow.game.replayButton->RePlay();
  flow.world.Step(5);
  EXPECT_EQ(flow.Shown("Interstitial.Show"), 1);
  // Five frames on, the scene has not been rebuilt, because the reload waits for the ad. The coins
  // are already credited at this point: 3000 + 12.
  EXPECT_EQ(flow.game.builds, 1);
  EXPECT_EQ(flow.data().GetCoin(), 3012);

  flow.world.ads->CloseInterstitial();
  flow.world.Step(2);
  EXPECT_EQ(flow.game.builds, 2);
  EXPECT_EQ(flow.scene(), FlowWorld::kGame);
  // The total is checked again after the reload, to show that closing the ad does not credit the
  // 12 coins twice.
  EXPECT_EQ(flow.data().GetCoin(), 3012);
}

TEST(ReplayButtonTest, ReplayWorksWithoutAnAdManager) {
  // The menu then creates no ad manager, so RePlay has to credit the coins and reload without one.
  FlowWorld flow(false);
  flow.StartRun();
  GiveUp(flow, 4);
  flow.game.replayButton->RePlay();
  flow.world.Step();
  EXPECT_EQ(flow.game.builds, 2);
  EXPECT_EQ(flow.data().GetCoin(), 3004);
}

}  // namespace
}  // namespace dash::game
