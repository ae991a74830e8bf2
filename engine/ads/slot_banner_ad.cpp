/*
 * Turns load results arriving through the banner's handle into calls of onLoaded and
 * onFailedToLoad when those are set; events of other kinds are dropped.
 */
#include "engine/ads/slot_banner_ad.h"

namespace dash {

SlotBannerAd::SlotBannerAd(std::shared_ptr<AdSlot> slot, AdDriver& driver,
                           std::weak_ptr<void> driverLife)
    : handle_(std::move(slot), driver, std::move(driverLife),
              [this](const AdEvent& e) { Dispatch(e); }) {}

void SlotBannerAd::Dispatch(const AdEvent& event) {
  // Copies: the callback may destroy this object.
  if (event.kind == AdEventKind::Loaded) {
    if (auto fn = onLoaded) fn();
  } else if (event.kind == AdEventKind::FailedToLoad) {
    if (auto fn = onFailedToLoad) fn(event.text);
  }
}

}  // namespace dash
