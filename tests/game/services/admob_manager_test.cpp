/*
 * Checks the ad manager's rules on timing, rewards and scene changes against an ad service that
 * records calls and a clock the tests move by hand. The menu scene creates the manager, which
 * requests its ads straight away; they count as loaded only when a test completes the loads. A
 * request for a full-screen ad then either shows it and holds the scene change until it is closed,
 * or changes the scene at once. The build counters reveal which happened, so the pending action
 * must be set before the request and a step must follow it. The last test covers the component
 * that makes such a request by itself after a level starts.
 */
#include "game/services/admob_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "game/data/data_script.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/services/check_show_full_banner_script.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

using test::SimWorld;

// Scene 0 makes the store and the ad manager; scene 1 is a bare level. Counts the builds of each.
class AdsWorld {
 public:
  // Leaves the menu built once and the manager's first requests made but unanswered. The scene
  // builders capture `this`, so the object has to stay where it was constructed.
  AdsWorld() {
    world.rt().scenes().Set(0, "menu", [this](Runtime& rt) {
      ++menuBuilds;
      rt.CreateObject("Data").AddComponent<DataScript>();
      rt.CreateObject("Ads").AddComponent<AdmobManager>();
    });
    world.rt().scenes().Set(1, "level", [this](Runtime&) { ++levelBuilds; });
    world.Load(0);
    world.Step();
  }

  AdmobManager& ads() { return *AdmobManager::Instance; }
  int Calls(const char* name) { return static_cast<int>(world.ads->CallsNamed(name).size()); }
  // Answers only the loads requested so far. An ad requested later, such as the one following a
  // close, needs another call.
  void LoadAll() {
    world.ads->CompleteLoads(true);
    world.Step();
  }
  void GoToLevel() {
    world.rt().LoadScene(1);
    world.Step();
  }
  // Seconds of wall clock (the ad rules read the clock, not the frames).
  void Wait(int ms) {
    world.clock->Advance(ms);
    world.Step();
  }
  // The replay button's request.
  void Replay() {
    // The action is read when the scene changes, which may be within the next call or only after
    // the ad closes, so it has to be set first.
    ads().currentTypeActionWhenCloseFullAds = TypeActionWhenCloseFullAds::REPLAY;
    ads().CheckTimeToShowFullBanner();
    world.Step();
  }

  SimWorld world;
  int menuBuilds = 0;
  int levelBuilds = 0;
};

TEST(AdmobManagerTest, CreationRequestsEveryAdWithTheTwoExtras) {
  AdsWorld w;
  auto banners = w.world.ads->CallsNamed("CreateBanner");
  ASSERT_EQ(banners.size(), 1u);
  EXPECT_EQ(banners[0].unitId, w.ads().bannerId);
  EXPECT_EQ(w.world.ads->LastBannerPosition(), AdPosition::Bottom);
  EXPECT_EQ(w.Calls("CreateInterstitial"), 2);
  EXPECT_EQ(w.Calls("RewardedVideo.Load"), 1);
  for (const char* load : {"Banner.Load", "Interstitial.Load", "RewardedVideo.Load"}) {
    auto calls = w.world.ads->CallsNamed(load);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(calls.empty()) << load;
    for (const auto& call : calls) {
      ASSERT_NE(call.request.FindExtra("max_ad_content_rating"), nullptr) << load;
      EXPECT_EQ(*call.request.FindExtra("max_ad_content_rating"), "T") << load;
      ASSERT_NE(call.request.FindExtra("npa"), nullptr) << load;
      EXPECT_EQ(*call.request.FindExtra("npa"), "1") << load;
    }
  }
  EXPECT_EQ(w.world.ads->CallsNamed("RewardedVideo.Load")[0].unitId, w.ads().rewardAdsId);
}

// The second menu build adds another manager component, which must give way to the first without
// creating a banner or interstitial of its own. The build count proves that the second one was
// really attempted.
TEST(AdmobManagerTest, TheMenuLoadedAgainKeepsTheFirstManager) {
  AdsWorld w;
  AdmobManager* first = &w.ads();
  w.world.ads->ClearCalls();
  w.world.rt().LoadScene(0);
  w.world.Step(2);
  EXPECT_EQ(w.menuBuilds, 2);
  EXPECT_EQ(AdmobManager::Instance.get(), first);
  EXPECT_EQ(w.Calls("CreateBanner"), 0);
  EXPECT_EQ(w.Calls("CreateInterstitial"), 0);
}

TEST(AdmobManagerTest, NoInterstitialInTheFirstThirtySeconds) {
  AdsWorld w;
  w.LoadAll();
  w.GoToLevel();
  w.Wait(10'000);
  w.Replay();
  EXPECT_EQ(w.Calls("Interstitial.Show"), 0);
  EXPECT_EQ(w.levelBuilds, 2);
  // With the ten seconds before, this makes about 29 since the start, still short of the limit.
  // Each refused request reloads the level at once, taking the builds from 1 to 2 and then 3.
  w.Wait(19'000);
  w.Replay();
  EXPECT_EQ(w.Calls("Interstitial.Show"), 0);
  EXPECT_EQ(w.levelBuilds, 3);
}

TEST(AdmobManagerTest, InterstitialsThroughTheRuleAreThirtySecondsApart) {
  AdsWorld w;
  w.LoadAll();
  w.GoToLevel();
  w.Wait(31'000);
  w.Replay();
  EXPECT_EQ(w.Calls("Interstitial.Show"), 1);
  w.world.Step(3);
  EXPECT_EQ(w.levelBuilds, 1);  // the reload waits for the close
  ASSERT_TRUE(w.world.ads->CloseInterstitial());
  w.world.Step(2);
  EXPECT_EQ(w.levelBuilds, 2);
  w.LoadAll();  // the next interstitial, requested after the close

  // Twenty seconds after the first show the request is refused and the level reloads directly. The
  // refusal does not restart the interval: eleven seconds more make 31, and the second ad shows.
  w.Wait(20'000);
  w.Replay();
  EXPECT_EQ(w.Calls("Interstitial.Show"), 1);
  EXPECT_EQ(w.levelBuilds, 3);

  w.Wait(11'000);
  w.Replay();
  EXPECT_EQ(w.Calls("Interstitial.Show"), 2);
  EXPECT_EQ(w.levelBuilds, 3);
  ASSERT_TRUE(w.world.ads->CloseInterstitial());
  w.world.Step(2);
  EXPECT_EQ(w.levelBuilds, 4);
}

TEST(AdmobManagerTest, ExactlyThirtySecondsIsNotEnough) {
  AdsWorld w;
  w.LoadAll();
  // The clock is set from `lastTime` itself, and the rule is applied before Replay steps the
  // world, so the boundary is hit to the millisecond: 30,000 is refused and 30,001 passes.
  w.world.clock->SetUtcNowMs(w.ads().lastTime + 30'000);
  w.Replay();
  EXPECT_EQ(w.Calls("Interstitial.Show"), 0);
  w.world.clock->SetUtcNowMs(w.ads().lastTime + 30'001);
  w.Replay();
  EXPECT_EQ(w.Calls("Interstitial.Show"), 1);
}

// The loads are never completed here. Forty seconds satisfy the time rule, so the missing ad alone
// decides: the level reloads at once and one new interstitial is requested for next time.
TEST(AdmobManagerTest, AnUnloadedInterstitialNeverDelaysTheSceneChange) {
  AdsWorld w;
  w.GoToLevel();
  w.Wait(40'000);
  int requests = w.Calls("CreateInterstitial");
  w.Replay();
  EXPECT_EQ(w.levelBuilds, 2);
  EXPECT_EQ(w.Calls("Interstitial.Show"), 0);
  EXPECT_EQ(w.Calls("CreateInterstitial"), requests + 1);
}

TEST(AdmobManagerTest, ThePendingChangeAfterTheCardIsReplayOrQuit) {
  struct Case {
    TypeActionWhenCloseFullAds action;
    int scene;
    int levelBuilds;
    int menuBuilds;
  };
  // Replay builds the level a second time and leaves the menu at one build; quit does the reverse.
  // Each case gets a fresh world, so the counts start over.
  const Case cases[] = {{TypeActionWhenCloseFullAds::REPLAY, 1, 2, 1},
                        {TypeActionWhenCloseFullAds::QUIT, 0, 1, 2}};
  for (const Case& c : cases) {
    AdsWorld w;
    w.LoadAll();
    w.GoToLevel();
    w.Wait(31'000);
    w.ads().currentTypeActionWhenCloseFullAds = c.action;
    w.ads().CheckTimeToShowFullBanner();
    w.world.Step();
    ASSERT_TRUE(w.world.ads->CloseInterstitial());
    w.world.Step(2);
    SCOPED_TRACE(static_cast<int>(c.action));
    EXPECT_EQ(w.world.rt().activeSceneIndex(), c.scene);
    EXPECT_EQ(w.levelBuilds, c.levelBuilds);
    EXPECT_EQ(w.menuBuilds, c.menuBuilds);
  }
}

TEST(AdmobManagerTest, TheImmediateShowIgnoresTheTimeRule) {
  AdsWorld w;
  w.LoadAll();
  w.GoToLevel();
  int64_t before = w.ads().lastTime;
  w.ads().currentTypeActionWhenCloseFullAds = TypeActionWhenCloseFullAds::QUIT;
  w.ads().ImmediatelyShowFullBanner();
  w.world.Step();
  EXPECT_EQ(w.Calls("Interstitial.Show"), 1);
  // An immediate show leaves the time of the last ruled one untouched, so it does not push back
  // the next interstitial under the rule.
  EXPECT_EQ(w.ads().lastTime, before);
  EXPECT_EQ(w.world.rt().activeSceneIndex(), 1);
  w.world.ads->CloseInterstitial();
  w.world.Step(2);
  EXPECT_EQ(w.world.rt().activeSceneIndex(), 0);

  // Nothing loaded: the change happens at once.
  w.GoToLevel();
  // The interstitial requested after the close has not been loaded, and the action is still the
  // quit set above.
  w.ads().ImmediatelyShowFullBanner();
  w.world.Step();
  EXPECT_EQ(w.world.rt().activeSceneIndex(), 0);
}

TEST(AdmobManagerTest, RewardModesPayOnlyWhenTheVideoReportsTheReward) {
  struct Case {
    int mode;
    bool rewarded;
    int storedCoins;
    int runCoins;
  };
  // The store starts with 3000 coins and the run with 10. A reward of 57 gives 3057 in the store,
  // while doubling turns the run's 10 into 20. The last two modes pay no coins even when the
  // reward is reported.
  const Case cases[] = {
      {AdmobManager::MODE_ADDCOIN, true, 3057, 10},
      {AdmobManager::MODE_ADDCOIN, false, 3000, 10},
      {AdmobManager::MODE_DOUBLE_COIN, true, 3000, 20},
      {AdmobManager::MODE_DOUBLE_COIN, false, 3000, 10},
      {AdmobManager::MODE_TRY_CHAR, true, 3000, 10},
      {0, true, 3000, 10},
  };
  for (const Case& c : cases) {
    AdsWorld w;
    // Replaces the bare level before it is loaded, because doubling needs a run manager that holds
    // the run's coins.
    w.world.rt().scenes().Set(1, "level", [](Runtime& rt) {
      rt.CreateObject("GameController").AddComponent<GameManagerTest>();
    });
    w.LoadAll();
    w.GoToLevel();
    GameManagerTest::instance->IncreaseCoin(10);
    ASSERT_TRUE(w.ads().HasLoadVideo());
    w.ads().currentRewardVideoMode = c.mode;
    w.ads().rewardValue = 57;
    w.ads().ShowRewardVideo();
    ASSERT_TRUE(w.world.ads->FinishRewarded(c.rewarded));
    w.world.Step();
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " rewarded " << c.rewarded);
    EXPECT_EQ(DataScript::Instance->GetCoin(), c.storedCoins);
    EXPECT_EQ(GameManagerTest::instance->currentCoin, c.runCoins);
    // The next video is asked for after each close.
    EXPECT_EQ(w.Calls("RewardedVideo.Load"), 2);
  }
}

TEST(AdmobManagerTest, TheFreeCoinsButtonsWaitAMinuteAfterTheirVideo) {
  AdsWorld w;
  w.LoadAll();
  EXPECT_TRUE(w.ads().CheckTimeToShowRewardButton());
  w.ads().ShowRewardVideo();
  EXPECT_TRUE(w.ads().CheckTimeToShowRewardButton());  // a plain video starts no lock
  w.world.ads->FinishRewarded(false);
  // Finishing the first video used it up, so its successor must be loaded before it can be shown.
  w.LoadAll();

  w.ads().ShowRewardVideoResetTime();
  EXPECT_EQ(w.Calls("RewardedVideo.Show"), 2);
  EXPECT_FALSE(w.ads().CheckTimeToShowRewardButton());
  // Moves the steady clock to exactly one minute after the video, where the lock still holds; one
  // millisecond more opens it.
  w.world.clock->Advance(w.ads().lastVideoTime + 60'000 - w.world.clock->SteadyMs());
  EXPECT_FALSE(w.ads().CheckTimeToShowRewardButton());
  w.world.clock->Advance(1);
  EXPECT_TRUE(w.ads().CheckTimeToShowRewardButton());
}

// The player sets the device's clock back a day after a video (or forward): the lock still
// lasts one minute of real time.
TEST(AdmobManagerTest, TheFreeCoinsLockIgnoresTheDevicesClockBeingChanged) {
  for (int64_t shift : {-86'400'000LL, 86'400'000LL}) {
    SCOPED_TRACE(shift);
    AdsWorld w;
    w.LoadAll();
    w.ads().ShowRewardVideoResetTime();
    // Only the wall clock jumps, by a day either way; the steady clock that the lock is measured
    // on keeps its pace. The waits then add up to 59 and 60.1 seconds, one on each side of the
    // limit.
    w.world.clock->SetUtcNowMs(w.world.clock->UtcNowMs() + shift);
    EXPECT_FALSE(w.ads().CheckTimeToShowRewardButton());
    w.world.Seconds(59);
    EXPECT_FALSE(w.ads().CheckTimeToShowRewardButton());
    w.world.Seconds(1.1f);
    EXPECT_TRUE(w.ads().CheckTimeToShowRewardButton());
  }
}

TEST(AdmobManagerTest, TheBannerStaysHiddenDuringPlay) {
  AdsWorld w;
  w.world.rt().scenes().Set(1, "level", [](Runtime& rt) {
    rt.CreateObject("GameController").AddComponent<GameManagerTest>();
  });
  w.GoToLevel();
  // Entering the level has to put the game in play, otherwise the hidden banner below would prove
  // nothing.
  ASSERT_EQ(GameManager::Instance()->gameState, GameState::Game);
  w.LoadAll();  // the banner loads while the run is played
  EXPECT_TRUE(w.ads().hasLoadBanner);
  EXPECT_EQ(w.world.ads->VisibleBanners(), 0);
  w.ads().ShowBanner();
  EXPECT_EQ(w.world.ads->VisibleBanners(), 0);

  GameManager::Instance()->SetGameState(GameState::Paused);
  w.ads().ShowBanner();
  EXPECT_EQ(w.world.ads->VisibleBanners(), 1);
  w.ads().HideBanner();
  EXPECT_EQ(w.world.ads->VisibleBanners(), 0);

  // In the menu there is no run manager: the Game state left behind does not hide it.
  GameManager::Instance()->SetGameState(GameState::Game);
  w.world.rt().LoadScene(0);
  w.world.Step();
  w.ads().ShowBanner();
  EXPECT_EQ(w.world.ads->VisibleBanners(), 1);
}

TEST(AdmobManagerTest, AFailedBannerIsRequestedAgainOnTheNextShow) {
  AdsWorld w;
  w.world.ads->CompleteLoads(false);
  w.world.Step();
  // The failed load must clear this flag: while it is set, a show takes the request to be on its
  // way and makes no new one.
  EXPECT_FALSE(w.ads().isRequestingBanner);
  EXPECT_EQ(w.Calls("CreateBanner"), 1);
  w.ads().ShowBanner();
  EXPECT_EQ(w.Calls("CreateBanner"), 2);
  w.ads().ShowBanner();  // already on its way
  EXPECT_EQ(w.Calls("CreateBanner"), 2);
  w.LoadAll();
  EXPECT_EQ(w.world.ads->VisibleBanners(), 1);  // shown once loaded outside play
}

TEST(AdmobManagerTest, DestroyingTheManagerDestroysItsAds) {
  AdsWorld w;
  w.LoadAll();
  w.world.rt().Destroy(w.ads().gameObject());
  w.world.Step();
  EXPECT_FALSE(AdmobManager::Instance);
  EXPECT_EQ(w.Calls("Banner.Destroy"), 1);
  EXPECT_GE(w.Calls("Interstitial.Destroy"), 1);
  EXPECT_EQ(w.world.ads->VisibleBanners(), 0);
}

TEST(AdmobManagerTest, WithoutAnAdServiceEverythingStillWorks) {
  SimWorld world;
  // The service is removed before the menu loads, so the manager is created without one. AdsWorld
  // loads the menu in its constructor, which would be too late, hence the plain world here.
  world.rt().SetService<AdService>(nullptr);
  int levelBuilds = 0;
  world.rt().scenes().Set(0, "menu",
                          [](Runtime& rt) { rt.CreateObject("Ads").AddComponent<AdmobManager>(); });
  world.rt().scenes().Set(1, "level", [&](Runtime&) { ++levelBuilds; });
  world.Load(0);
  world.rt().LoadScene(1);
  world.Step();
  AdmobManager& ads = *AdmobManager::Instance;
  ads.ShowBanner();
  ads.HideBanner();
  ads.ShowRewardVideo();
  EXPECT_FALSE(ads.HasLoadVideo());
  world.clock->Advance(60'000);
  ads.CheckTimeToShowFullBanner();
  world.Step();
  // The first build came from loading the level, the second from the request. No action had been
  // chosen, so the manager's initial one reloads the level.
  EXPECT_EQ(levelBuilds, 2);
  ads.currentTypeActionWhenCloseFullAds = TypeActionWhenCloseFullAds::QUIT;
  ads.ImmediatelyShowFullBanner();
  world.Step();
  EXPECT_EQ(world.rt().activeSceneIndex(), 0);
}

TEST(CheckShowFullBannerScriptTest, AsksForAnInterstitialHalfASecondAfterItStarts) {
  AdsWorld w;
  w.world.rt().scenes().Set(1, "level", [&w](Runtime& rt) {
    ++w.levelBuilds;
    // Added to the first build only; a check in the reloaded level would ask again and keep the
    // reloads going.
    if (w.levelBuilds == 1) rt.CreateObject("Check").AddComponent<CheckShowFullBannerScript>();
  });
  w.GoToLevel();
  w.ads().currentTypeActionWhenCloseFullAds = TypeActionWhenCloseFullAds::REPLAY;
  w.world.Step(25);  // 0.42 s
  EXPECT_EQ(w.levelBuilds, 1);
  // Brings the total to 35 steps, about 0.58 s. No interstitial has been loaded, so the script's
  // request shows up directly as a second build.
  w.world.Step(10);
  EXPECT_EQ(w.levelBuilds, 2);
}

}  // namespace
}  // namespace dash::game
