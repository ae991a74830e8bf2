#pragma once

#include <functional>
#include <string>

#include "engine/ads/ad_request.h"

namespace dash {

// The full-screen video that pays the player for watching it to the end. One instance per
// service, loaded again after each close. onRewarded comes at most once per show, before
// onClosed, and only when the video played to its end.
class RewardedVideoAd {
 public:
  virtual ~RewardedVideoAd() = default;

  virtual void Load(const AdRequest& request, const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  std::function<void()> onLoaded;
  std::function<void(const std::string& reason)> onFailedToLoad;
  std::function<void()> onStarted;
  std::function<void(const std::string& type, double amount)> onRewarded;
  std::function<void()> onClosed;
};

}  // namespace dash
