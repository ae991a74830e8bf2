#pragma once

#include <memory>

#include "engine/ads/ad_request.h"
#include "engine/ads/ad_slot.h"

namespace dash {

// What the game's ad objects ask of the service that made them.
class AdDriver {
 public:
  virtual void Load(const std::shared_ptr<AdSlot>& slot, const AdRequest& request) = 0;
  virtual void Show(const std::shared_ptr<AdSlot>& slot) = 0;
  virtual void Hide(const std::shared_ptr<AdSlot>& slot) = 0;
  // Called once, before the slot is marked destroyed.
  virtual void Destroy(const std::shared_ptr<AdSlot>& slot) = 0;

 protected:
  ~AdDriver() = default;
};

}  // namespace dash
