/*
 * Passes the events of one interstitial's slot on to the callbacks the game has set, skipping
 * those left empty.
 */
#include "engine/ads/slot_interstitial_ad.h"

namespace dash {

// The handler captures this, so the object has to stay at the address where it was built.
SlotInterstitialAd::SlotInterstitialAd(std::shared_ptr<AdSlot> slot, AdDriver& driver,
                                       std::weak_ptr<void> driverLife)
    : handle_(std::move(slot), driver, std::move(driverLife),
              [this](const AdEvent& e) { Dispatch(e); }) {}

void SlotInterstitialAd::Dispatch(const AdEvent& event) {
  // Copies: the callback may destroy this object (a fresh interstitial after each close).
  switch (event.kind) {
    case AdEventKind::Loaded:
      if (auto fn = onLoaded) fn();
      break;
    case AdEventKind::FailedToLoad:
      if (auto fn = onFailedToLoad) fn(event.text);
      break;
    case AdEventKind::Opened:
      if (auto fn = onOpened) fn();
      break;
    case AdEventKind::Closed:
      if (auto fn = onClosed) fn();
      break;
    // Listed without action, since the switch has no default case.
    case AdEventKind::Started:
    case AdEventKind::Rewarded:
      break;
  }
}

}  // namespace dash
