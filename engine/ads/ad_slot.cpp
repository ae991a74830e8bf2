#include "engine/ads/ad_slot.h"

namespace dash {

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::RewardedVideo:
      return "rewarded video";
  }
  return "ad";
}

void AdSlot::Receive(const AdEvent& event) {
  if (destroyed) return;
  if (event.kind == AdEventKind::Loaded || event.kind == AdEventKind::FailedToLoad) {
    loading = false;
    loaded = event.kind == AdEventKind::Loaded;
  }
  // A copy: the game's callback may destroy its own ad object, and `notify` with it.
  auto deliver = notify;
  if (deliver) deliver(event);
}

}  // namespace dash
