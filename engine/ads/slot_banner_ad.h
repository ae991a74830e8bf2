#pragma once

#include <memory>

#include "engine/ads/ad_handle.h"
#include "engine/ads/banner_ad.h"

namespace dash {

// The banner both ad services hand out; what it does is up to the service behind its slot.
class SlotBannerAd : public BannerAd {
 public:
  SlotBannerAd(std::shared_ptr<AdSlot> slot, AdDriver& driver, std::weak_ptr<void> driverLife);

  void Load(const AdRequest& request) override { handle_.Load(request); }
  void Show() override { handle_.Show(); }
  void Hide() override { handle_.Hide(); }
  void Destroy() override { handle_.Destroy(); }
  bool IsLoaded() const override { return handle_.IsLoaded(); }

 private:
  void Dispatch(const AdEvent& event);

  AdHandle handle_;
};

}  // namespace dash
