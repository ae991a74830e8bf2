#pragma once

#include <functional>
#include <string>

#include "engine/ads/ad_request.h"
#include "engine/ads/banner_ad.h"

namespace dash {

enum class AdFormat { Banner, Interstitial, RewardedVideo };
// "banner", "interstitial", "rewarded video": for messages.
const char* AdFormatName(AdFormat format);

enum class AdEventKind { Loaded, FailedToLoad, Opened, Started, Rewarded, Closed };

// What a service tells an ad. `text` is the failure reason or the reward type.
struct AdEvent {
  AdEventKind kind = AdEventKind::Loaded;
  std::string text;
  double amount = 0;
};

// One ad object as the service sees it. Shared between the game's ad object and the service, so
// either may go first: once `destroyed` is set no event reaches the game any more.
struct AdSlot {
  AdFormat format = AdFormat::Banner;
  std::string unitId;
  AdPosition position = AdPosition::Bottom;
  AdRequest request;  // the latest one
  bool loading = false;
  bool loaded = false;
  bool visible = false;  // a banner the game wants on screen
  bool showing = false;  // a full-screen ad that is up
  bool destroyed = false;
  // Set by the game's ad object: turns events into its callbacks.
  std::function<void(const AdEvent&)> notify;

  // Records what a load result means for the slot, then hands the event to the game's object.
  void Receive(const AdEvent& event);
};

}  // namespace dash
