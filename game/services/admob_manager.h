#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/ads/banner_ad.h"
#include "engine/ads/interstitial_ad.h"
#include "engine/ads/rewarded_video_ad.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace dash::game {

// The scene change that waits behind an interstitial.
enum class TypeActionWhenCloseFullAds {
  REPLAY = 0,  // load the current scene again
  QUIT = 1,    // load the main menu (scene 0)
};

// The game's one contact with the ad network: keeps a banner, an interstitial and the rewarded
// video loaded, spaces interstitials at least 30 s apart, performs the scene change that waits
// behind one, and pays for watched videos. Lives for the whole app. Without an ad service
// nothing is shown and every pending scene change happens at once.
class AdmobManager : public Behaviour {
 public:
  DASH_MESSAGES()

  static inline Ref<AdmobManager> Instance;

  // Reward modes.
  static constexpr int MODE_ADDCOIN = 1;      // add rewardValue coins to the stored coins
  static constexpr int MODE_TRY_CHAR = 2;     // no effect
  static constexpr int MODE_DOUBLE_COIN = 3;  // double the coins collected in the current run

  // Mode of the next rewarded video; the caller sets it before showing one.
  int currentRewardVideoMode = 0;
  TypeActionWhenCloseFullAds currentTypeActionWhenCloseFullAds = TypeActionWhenCloseFullAds::REPLAY;
  // Ad unit ids (settings); the defaults are test units that never pay.
  std::string bannerId = "test-unit/banner";
  std::string fullAdsId = "test-unit/interstitial";
  std::string rewardAdsId = "test-unit/rewarded-video";
  std::string appUrl;
  // UTC milliseconds of the last interstitial shown through the time rule; creation time at first.
  int64_t lastTime = 0;
  // Steady-clock milliseconds of the last free-coins video; never, at first.
  int64_t lastVideoTime = std::numeric_limits<int64_t>::min();
  std::unique_ptr<InterstitialAd> interstitial;
  std::unique_ptr<BannerAd> bannerView;
  RewardedVideoAd* rewardBasedVideo = nullptr;  // the service's own single instance
  bool hasLoadBanner = false;
  // Coins paid in MODE_ADDCOIN (a setting until a caller sets it).
  int rewardValue = 50;
  bool isRequestingBanner = false;
  bool rewardVideoHandlerset = false;

  static constexpr int64_t kFullAdsSpacingMs = 30'000;
  static constexpr int64_t kRewardButtonSpacingMs = 60'000;

  void Awake() override;
  void OnDestroy() override;

  // Shows the banner, except while a run is being played; requests one if none has loaded.
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  // Shows an interstitial when one is loaded and 30 s have passed since the last one; the
  // pending scene change follows its close. Otherwise the change happens at once.
  void CheckTimeToShowFullBanner();
  // As above without the time rule (lastTime is left alone).
  void ImmediatelyShowFullBanner();
  void ShowRewardVideo();
  // Shows the video and starts the 60 s lock of the free-coins buttons.
  void ShowRewardVideoResetTime();
  bool HasLoadVideo() const;
  bool CheckTimeToShowRewardButton() const;

  // Ad network notifications.
  void HandleOnBannerLoaded();
  void HandleOnBannerLoadFailed();
  void HandleOnFullAdsClose();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();

  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  void ShowFullBanner();
  void ProcessWhenCloseFullAds();
  // Waits 0.5 s, then ShowFullBanner.
  Routine ShowFullBannerAfterDelay();
};

}  // namespace dash::game
