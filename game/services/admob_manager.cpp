/*
 * Loads and shows a banner, an interstitial and a rewarded video through the ad service, and turns
 * their callbacks into game actions. One instance outlives scene loads and starts the requests in
 * Awake. The callbacks hold a Ref and test it, so one that arrives after the manager is gone does
 * nothing. The close action and the reward mode are read only when the ad closes or pays out, so
 * they must be set by then.
 */
#include "game/services/admob_manager.h"

#include "engine/ads/ad_request.h"
#include "engine/ads/ad_service.h"
#include "engine/core/runtime.h"
#include "game/data/data_script.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/services/platform.h"

namespace dash::game {
namespace {
// Every request is limited to teen-rated content and asks for non-personalised ads.
AdRequest MakeRequest() {
  AdRequest request;
  request.AddExtra("max_ad_content_rating", "T").AddExtra("npa", "1");
  return request;
}

int64_t NowMs() { return GameClock().UtcNowMs(); }

// The video lock is timed on the steady clock: with the device's clock set back it would hold
// for as long as the clock was moved.
int64_t SteadyNowMs() { return GameClock().SteadyMs(); }

// now - since > spacing, without overflowing on the "never" time.
bool MoreThanSince(int64_t now, int64_t since, int64_t spacingMs) {
  // The comparison is strict: with now 100000 and spacing 60000, a since of 40000 is still too
  // recent, and 39999 passes.
  return now - spacingMs > since;
}
}  // namespace

const MessageTable& AdmobManager::Messages() {
  static const MessageTable table = MessageTable::Of<AdmobManager>(
      &Behaviour::Messages(),
      {{"ShowBanner", &AdmobManager::ShowBanner},
       {"HideBanner", &AdmobManager::HideBanner},
       {"DestroyBanner", &AdmobManager::DestroyBanner},
       {"CheckTimeToShowFullBanner", &AdmobManager::CheckTimeToShowFullBanner},
       {"ImmediatelyShowFullBanner", &AdmobManager::ImmediatelyShowFullBanner},
       {"ShowRewardVideo", &AdmobManager::ShowRewardVideo},
       {"ShowRewardVideoResetTime", &AdmobManager::ShowRewardVideoResetTime},
       {"ShowFullBanner", &AdmobManager::ShowFullBanner}});
  return table;
}

void AdmobManager::Awake() {
  // Counting from startup makes CheckTimeToShowFullBanner hold back the first interstitial until a
  // full spacing has passed.
  lastTime = NowMs();
  if (!Instance) {
    Instance = this;
    runtime().DontDestroyOnLoad(gameObject());
    RequestBanner();
    RequestInterstitial();
    RequestRewardBasedVideo();
    RequestInterstitial();
  } else if (Instance.get() != this) {
    runtime().Destroy(gameObject());
  }
}

// Both branches release the interstitial, with or without a banner. The rewarded video is only
// borrowed from the ad service, so it is left alone.
void AdmobManager::OnDestroy() {
  if (bannerView) {
    bannerView->Destroy();
    if (interstitial) interstitial->Destroy();
  } else if (interstitial) {
    interstitial->Destroy();
  }
}

void AdmobManager::RequestBanner() {
  // One banner request at a time. A failed load, or a banner that could not be created, clears
  // isRequestingBanner, so the next ShowBanner tries again.
  if (isRequestingBanner || hasLoadBanner) return;
  AdService* ads = GameAds();
  if (!ads) return;
  isRequestingBanner = true;
  bannerView = ads->CreateBanner(bannerId, AdPosition::Bottom);
  if (!bannerView) {
    isRequestingBanner = false;
    return;
  }
  Ref<AdmobManager> self(this);
  bannerView->onLoaded = [self] {
    if (self) self->HandleOnBannerLoaded();
  };
  bannerView->onFailedToLoad = [self](const std::string&) {
    if (self) self->HandleOnBannerLoadFailed();
  };
  bannerView->Load(MakeRequest());
}

void AdmobManager::HandleOnBannerLoaded() {
  hasLoadBanner = true;
  ShowBanner();
}

void AdmobManager::HandleOnBannerLoadFailed() { isRequestingBanner = false; }

// Doubles as the retry: with nothing loaded it only starts a request, and HandleOnBannerLoaded
// calls back here when the banner arrives. The play check is therefore made at that later moment
// too, and a banner that loads mid-run is not shown.
void AdmobManager::ShowBanner() {
  if (!hasLoadBanner) {
    RequestBanner();
    return;
  }
  bool playing = GameManagerTest::instance && GameManager::Instance()->gameState == GameState::Game;
  if (!playing && bannerView) bannerView->Show();
}

void AdmobManager::HideBanner() {
  if (bannerView) bannerView->Hide();
}

void AdmobManager::DestroyBanner() {
  if (bannerView) bannerView->Destroy();
}

void AdmobManager::RequestInterstitial() {
  AdService* ads = GameAds();
  if (!ads) return;
  interstitial = ads->CreateInterstitial(fullAdsId);
  if (!interstitial) return;
  Ref<AdmobManager> self(this);
  interstitial->onClosed = [self] {
    if (self) self->HandleOnFullAdsClose();
  };
  interstitial->Load(MakeRequest());
}

// The replay or quit step follows either way: at once when no ad is ready or the spacing has not
// passed, otherwise from the ad's close callback.
void AdmobManager::CheckTimeToShowFullBanner() {
  if (!interstitial || !interstitial->IsLoaded()) {
    RequestInterstitial();
    ProcessWhenCloseFullAds();
    return;
  }
  if (MoreThanSince(NowMs(), lastTime, kFullAdsSpacingMs)) {
    lastTime = NowMs();
    ShowFullBanner();
  } else {
    ProcessWhenCloseFullAds();
  }
}

// With no ad ready this only requests one. A caller that needs the replay or quit step must use
// CheckTimeToShowFullBanner or ImmediatelyShowFullBanner.
void AdmobManager::ShowFullBanner() {
  if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
  } else {
    RequestInterstitial();
  }
}

void AdmobManager::ImmediatelyShowFullBanner() {
  if (interstitial && interstitial->IsLoaded()) {
    ShowFullBanner();
  } else {
    RequestInterstitial();
    ProcessWhenCloseFullAds();
  }
}

// The manager survives the scene change asked for here, so the next interstitial can load across
// it.
void AdmobManager::HandleOnFullAdsClose() {
  ProcessWhenCloseFullAds();
  RequestInterstitial();
}

void AdmobManager::ProcessWhenCloseFullAds() {
  switch (currentTypeActionWhenCloseFullAds) {
    case TypeActionWhenCloseFullAds::REPLAY:
      runtime().ReloadScene();
      break;
    case TypeActionWhenCloseFullAds::QUIT:
      runtime().LoadScene(0);
      break;
  }
}

void AdmobManager::RequestRewardBasedVideo() {
  AdService* ads = GameAds();
  if (!ads) return;
  rewardBasedVideo = &ads->RewardedVideo();
  // The handlers stay on the video object between loads, so they are attached once and later calls
  // only load.
  if (!rewardVideoHandlerset) {
    Ref<AdmobManager> self(this);
    rewardBasedVideo->onStarted = [self] {
      if (self) self->HandleRewardBasedVideoStarted();
    };
    rewardBasedVideo->onRewarded = [self](const std::string&, double) {
      if (self) self->HandleRewardBasedVideoRewarded();
    };
    rewardBasedVideo->onClosed = [self] {
      if (self) self->HandleRewardBasedVideoClosed();
    };
    rewardVideoHandlerset = true;
  }
  rewardBasedVideo->Load(MakeRequest(), rewardAdsId);
}

void AdmobManager::HandleRewardBasedVideoStarted() {}

// Pays on the reward callback; closing the video pays nothing by itself. Adding goes to the stored
// coins, while doubling changes the current run's count, so 30 becomes 60.
void AdmobManager::HandleRewardBasedVideoRewarded() {
  if (currentRewardVideoMode == MODE_ADDCOIN) {
    if (DataScript::Instance) DataScript::Instance->AddCoin(rewardValue);
  } else if (currentRewardVideoMode == MODE_DOUBLE_COIN) {
    if (GameManagerTest::instance) GameManagerTest::instance->currentCoin *= 2;
  }
}

void AdmobManager::HandleRewardBasedVideoClosed() { RequestRewardBasedVideo(); }

void AdmobManager::ShowRewardVideo() {
  if (rewardBasedVideo) rewardBasedVideo->Show();
}

// The stamp starts the wait that CheckTimeToShowRewardButton measures; ShowRewardVideo alone
// leaves it unchanged.
void AdmobManager::ShowRewardVideoResetTime() {
  ShowRewardVideo();
  lastVideoTime = SteadyNowMs();
}

bool AdmobManager::HasLoadVideo() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

bool AdmobManager::CheckTimeToShowRewardButton() const {
  return MoreThanSince(SteadyNowMs(), lastVideoTime, kRewardButtonSpacingMs);
}

// Readiness is tested after the wait, so an ad that finishes loading during the half second is
// still shown.
Routine AdmobManager::ShowFullBannerAfterDelay() {
  co_await WaitForSeconds(0.5f);
  ShowFullBanner();
}

}  // namespace dash::game
