#pragma once

#include <functional>
#include <string>

#include "engine/ads/ad_request.h"

namespace dash {

enum class AdPosition { Bottom, Top };

// A strip ad along one edge of the view. Show may come before the load finishes: the strip
// appears once it has loaded, until Hide. Callbacks arrive during a later frame, never inside
// the call that caused them, and never after Destroy or the object's end.
class BannerAd {
 public:
  virtual ~BannerAd() = default;

  virtual void Load(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Removes the strip and drops every callback still on its way; later calls do nothing.
  virtual void Destroy() = 0;
  virtual bool IsLoaded() const = 0;

  std::function<void()> onLoaded;
  std::function<void(const std::string& reason)> onFailedToLoad;
};

}  // namespace dash
