#pragma once

#include <memory>

#include "engine/ads/ad_handle.h"
#include "engine/ads/interstitial_ad.h"

namespace dash {

// The interstitial both ad services hand out; what it does is up to the service behind its slot.
class SlotInterstitialAd : public InterstitialAd {
 public:
  SlotInterstitialAd(std::shared_ptr<AdSlot> slot, AdDriver& driver,
                     std::weak_ptr<void> driverLife);

  void Load(const AdRequest& request) override { handle_.Load(request); }
  bool IsLoaded() const override { return handle_.IsLoaded(); }
  void Show() override { handle_.Show(); }
  void Destroy() override { handle_.Destroy(); }

 private:
  void Dispatch(const AdEvent& event);

  AdHandle handle_;
};

}  // namespace dash
