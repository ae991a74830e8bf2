#pragma once

#include <functional>
#include <string>

#include "engine/ads/ad_request.h"

namespace dash {

// A full-screen ad shown once: load, show, closed. The game makes a fresh one for the next.
// Show before the load finishes does nothing. Callbacks arrive during a later frame, never
// inside the call that caused them, and never after Destroy or the object's end.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;

  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  // Takes the ad off the screen if it is up (without onClosed) and drops pending callbacks.
  virtual void Destroy() = 0;

  std::function<void()> onLoaded;
  std::function<void(const std::string& reason)> onFailedToLoad;
  std::function<void()> onOpened;
  std::function<void()> onClosed;
};

}  // namespace dash
