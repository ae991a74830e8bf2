#pragma once

#include <memory>
#include <string>

#include "engine/ads/banner_ad.h"
#include "engine/ads/interstitial_ad.h"
#include "engine/ads/rewarded_video_ad.h"

namespace dash {

// The platform's ad network as the game sees it (installed with
// `runtime.SetService<AdService>(...)`). Every callback runs on the frame-loop thread during a
// runtime frame, so game code may load scenes or write the store from it.
class AdService {
 public:
  virtual ~AdService() = default;

  virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId,
                                                 AdPosition position) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
  virtual RewardedVideoAd& RewardedVideo() = 0;
  // Whether an ad covers the view; the game's own input is blocked meanwhile.
  virtual bool IsShowingFullScreen() const = 0;
};

}  // namespace dash
