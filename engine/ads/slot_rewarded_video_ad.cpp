/*
 * Lets one rewarded video object load any ad unit and turns its slot's events into the game's
 * callbacks.
 */
#include "engine/ads/slot_rewarded_video_ad.h"

namespace dash {

SlotRewardedVideoAd::SlotRewardedVideoAd(std::shared_ptr<AdSlot> slot, AdDriver& driver,
                                         std::weak_ptr<void> driverLife)
    : handle_(std::move(slot), driver, std::move(driverLife),
              [this](const AdEvent& e) { Dispatch(e); }) {}

void SlotRewardedVideoAd::Load(const AdRequest& request, const std::string& unitId) {
  // One instance serves every unit: the id belongs to each load.
  if (!handle_.slot().destroyed) handle_.slot().unitId = unitId;
  // The handle gets only the request, so the unit id has to be in the slot before this call.
  handle_.Load(request);
}

void SlotRewardedVideoAd::Dispatch(const AdEvent& event) {
  switch (event.kind) {
    case AdEventKind::Loaded:
      // Calling a copy lets the callback replace onLoaded without destroying the function that is
      // running.
      if (auto fn = onLoaded) fn();
      break;
    case AdEventKind::FailedToLoad:
      if (auto fn = onFailedToLoad) fn(event.text);
      break;
    case AdEventKind::Started:
      if (auto fn = onStarted) fn();
      break;
    case AdEventKind::Rewarded:
      // For this event text goes out with the amount, not as a failure reason.
      if (auto fn = onRewarded) fn(event.text, event.amount);
      break;
    case AdEventKind::Closed:
      if (auto fn = onClosed) fn();
      break;
    case AdEventKind::Opened:
      break;
  }
}

}  // namespace dash
