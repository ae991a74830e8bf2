/*
 * Checks the ad service that other tests can steer by hand: it records calls, and loads stay
 * pending until the test answers them. CompleteLoads, CloseInterstitial and FinishRewarded each
 * queue their callbacks, which arrive when the next frame runs, so the tests look at the log both
 * before and after that step. State such as banner visibility and the full-screen flag is compared
 * with the events along the way.
 */
#include "engine/ads/scripted_ad_service.h"

#include <gtest/gtest.h>

#include "tests/engine/ads/ad_test_support.h"

namespace dash::test {
namespace {

struct ScriptedWorld {
  Runtime rt;
  // Built from the runtime above it, so the order of these members matters.
  std::shared_ptr<ScriptedAdService> ads = std::make_shared<ScriptedAdService>(rt);
  AdLog log{rt};

  ScriptedWorld() { rt.SetService<AdService>(ads); }
  void Frames(int n) { rt.Step(n, kDt); }
};

TEST(ScriptedAds, RecordsEveryCallWithItsUnitAndExtras) {
  ScriptedWorld w;
  auto banner = w.ads->CreateBanner("banner-unit", AdPosition::Top);
  banner->Load(AdRequest{}.AddExtra("max_ad_content_rating", "T").AddExtra("npa", "1"));
  banner->Show();
  banner->Hide();
  auto interstitial = w.ads->CreateInterstitial("break-unit");
  interstitial->Load(AdRequest{}.AddExtra("npa", "0"));
  w.ads->RewardedVideo().Load({}, "reward-unit");
  // No load has been answered, yet the call is still recorded: the record holds what the game
  // asked for, not what took effect.
  w.ads->RewardedVideo().Show();
  // Freeing a banner is recorded as Banner.Destroy, the last entry below, without Destroy being
  // called by name.
  banner.reset();

  struct Expected {
    const char* name;
    const char* unit;
  };
  const Expected expected[] = {
      {"CreateBanner", "banner-unit"},       {"Banner.Load", "banner-unit"},
      {"Banner.Show", "banner-unit"},        {"Banner.Hide", "banner-unit"},
      {"CreateInterstitial", "break-unit"},  {"Interstitial.Load", "break-unit"},
      {"RewardedVideo.Load", "reward-unit"}, {"RewardedVideo.Show", "reward-unit"},
      {"Banner.Destroy", "banner-unit"},
  };
  const auto& calls = w.ads->Calls();
  // Stops the test when the sizes differ, so the loop cannot index past the end of the expected
  // list.
  ASSERT_EQ(calls.size(), std::size(expected));
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].name, expected[i].name) << i;
    EXPECT_EQ(calls[i].unitId, expected[i].unit) << i;
  }
  const AdRequest::Extras bannerExtras{{"max_ad_content_rating", "T"}, {"npa", "1"}};
  EXPECT_EQ(w.ads->CallsNamed("Banner.Load").at(0).request.extras, bannerExtras);
  EXPECT_EQ(*w.ads->CallsNamed("Interstitial.Load").at(0).request.FindExtra("npa"), "0");
  EXPECT_EQ(w.ads->LastBannerPosition(), AdPosition::Top);
}

TEST(ScriptedAds, LoadsWaitForTheTestAndAnswerOnTheNextFrame) {
  struct Case {
    bool ok;
    std::string event;
  };
  for (const Case& c : {Case{true, "loaded"}, Case{false, "failed:timeout"}}) {
    SCOPED_TRACE(c.event);
    ScriptedWorld w;
    auto banner = w.ads->CreateBanner("b", AdPosition::Bottom);
    auto interstitial = w.ads->CreateInterstitial("i");
    w.log.Watch(*banner);
    w.log.Watch(*interstitial);
    banner->Load({});
    interstitial->Load({});
    // Three Load calls leave two pending loads, because the banner's second call joins the one
    // already waiting.
    banner->Load({});  // still one answer for the banner
    w.Frames(100);
    EXPECT_TRUE(w.log.events.empty());
    EXPECT_EQ(w.ads->PendingLoads(), 2);

    EXPECT_EQ(w.ads->CompleteLoads(c.ok, "timeout"), 2);
    EXPECT_TRUE(w.log.events.empty()) << "answered inside CompleteLoads";
    w.Frames(1);
    EXPECT_EQ(w.log.Count(c.event), 2);
    // A hundred frames passed without an answer, so the next one, 101, delivers both.
    EXPECT_EQ(w.log.FrameOf(c.event), 101u);
    EXPECT_EQ(banner->IsLoaded(), c.ok);
    EXPECT_EQ(interstitial->IsLoaded(), c.ok);
    EXPECT_EQ(w.ads->PendingLoads(), 0);
    EXPECT_EQ(w.ads->CompleteLoads(true), 0);
  }
}

TEST(ScriptedAds, BannersCountAsVisibleOnlyWhenLoadedAndShown) {
  ScriptedWorld w;
  auto banner = w.ads->CreateBanner("b", AdPosition::Bottom);
  banner->Show();
  banner->Load({});
  EXPECT_EQ(w.ads->VisibleBanners(), 0);
  w.ads->CompleteLoads(true);
  // The banner counts as loaded only once this frame has delivered the answer. Hide and Destroy
  // below change the count without a frame.
  w.Frames(1);
  EXPECT_EQ(w.ads->VisibleBanners(), 1);
  banner->Hide();
  EXPECT_EQ(w.ads->VisibleBanners(), 0);
  banner->Show();
  banner->Destroy();
  EXPECT_EQ(w.ads->VisibleBanners(), 0);
}

TEST(ScriptedAds, CloseInterstitialDeliversClosedOnTheNextFrame) {
  ScriptedWorld w;
  auto ad = w.ads->CreateInterstitial("i");
  w.log.Watch(*ad);
  EXPECT_FALSE(w.ads->CloseInterstitial()) << "nothing is up";
  // This Show is refused for want of a load, yet it is one of the two Interstitial.Show calls
  // counted at the end.
  ad->Show();
  w.Frames(1);
  EXPECT_FALSE(w.ads->IsShowingFullScreen()) << "shown before it loaded";
  ad->Load({});
  w.ads->CompleteLoads(true);
  w.Frames(1);
  ad->Show();
  EXPECT_TRUE(w.ads->IsShowingFullScreen());
  w.Frames(1);
  EXPECT_TRUE(w.ads->CloseInterstitial());
  EXPECT_EQ(w.log.Count("closed"), 0);
  w.Frames(1);
  EXPECT_FALSE(w.ads->IsShowingFullScreen());
  // A card closes once; with nothing left up, the call returns false and adds no second closed
  // event.
  EXPECT_FALSE(w.ads->CloseInterstitial());
  w.Frames(5);
  const std::vector<std::string> expected{"loaded", "opened", "closed"};
  EXPECT_EQ(w.log.events, expected);
  EXPECT_EQ(w.ads->CallsNamed("Interstitial.Show").size(), 2u) << "refused shows are recorded";
}

TEST(ScriptedAds, FinishRewardedRewardsOnlyWhenToldTo) {
  struct Case {
    bool rewarded;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {true, {"loaded", "started", "rewarded:gems:3", "closed"}},
      {false, {"loaded", "started", "closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewarded);
    ScriptedWorld w;
    w.ads->SetReward("gems", 3);
    RewardedVideoAd& video = w.ads->RewardedVideo();
    w.log.Watch(video);
    EXPECT_FALSE(w.ads->FinishRewarded(true)) << "nothing is up";
    video.Load({}, "r");
    w.ads->CompleteLoads(true);
    w.Frames(1);
    video.Show();
    w.Frames(1);
    EXPECT_TRUE(w.ads->FinishRewarded(c.rewarded));
    // A single frame delivers all that FinishRewarded queued, with the reward ahead of closed when
    // there is one.
    w.Frames(1);
    EXPECT_EQ(w.log.events, c.events);
    EXPECT_FALSE(w.ads->IsShowingFullScreen());
  }
}

TEST(ScriptedAds, AnswersToDestroyedAdsAreDropped) {
  ScriptedWorld w;
  auto kept = w.ads->CreateInterstitial("kept");
  auto freed = w.ads->CreateInterstitial("freed");
  w.log.Watch(*kept);
  // Logs under its own name, so a stray answer to the freed ad could not be mistaken for the one
  // that was kept.
  freed->onLoaded = [&] { w.log.Add("freed loaded"); };
  kept->Load({});
  freed->Load({});
  w.ads->CompleteLoads(true);  // both answers queued...
  freed.reset();               // ...then one ad goes before delivery
  w.Frames(2);
  const std::vector<std::string> expected{"loaded"};
  EXPECT_EQ(w.log.events, expected);
}

}  // namespace
}  // namespace dash::test
