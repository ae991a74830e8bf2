#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/ads/ad_driver.h"
#include "engine/ads/ad_slot.h"

namespace dash {

// The part every game-side ad object shares: forwards calls to its service while the service
// lives, and cuts the callbacks off for good when the object is destroyed. Calls after the
// service or the ad is gone are logged and ignored.
class AdHandle {
 public:
  AdHandle(std::shared_ptr<AdSlot> slot, AdDriver& driver, std::weak_ptr<void> driverLife,
           std::function<void(const AdEvent&)> notify);
  ~AdHandle() { Destroy(); }
  AdHandle(const AdHandle&) = delete;
  AdHandle& operator=(const AdHandle&) = delete;

  void Load(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  bool IsLoaded() const { return slot_->loaded && !slot_->destroyed; }
  AdSlot& slot() const { return *slot_; }

 private:
  // The driver, or null (with a log line naming `call`) when the call cannot go through.
  AdDriver* Reach(std::string_view call) const;

  std::shared_ptr<AdSlot> slot_;
  AdDriver* driver_;
  std::weak_ptr<void> driverLife_;
};

}  // namespace dash
