#pragma once

#include <memory>
#include <string>

#include "engine/ads/ad_handle.h"
#include "engine/ads/rewarded_video_ad.h"

namespace dash {

// The rewarded video both ad services own; what it does is up to the service behind its slot.
class SlotRewardedVideoAd : public RewardedVideoAd {
 public:
  SlotRewardedVideoAd(std::shared_ptr<AdSlot> slot, AdDriver& driver,
                      std::weak_ptr<void> driverLife);

  void Load(const AdRequest& request, const std::string& unitId) override;
  bool IsLoaded() const override { return handle_.IsLoaded(); }
  void Show() override { handle_.Show(); }

 private:
  void Dispatch(const AdEvent& event);

  AdHandle handle_;
};

}  // namespace dash
