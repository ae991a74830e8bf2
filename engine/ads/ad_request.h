#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dash {

// What the game asks for with a load: targeting extras such as "max_ad_content_rating" = "T" or
// "npa" = "1". The service keeps them with the ad; they are passed on as given, in order.
struct AdRequest {
  using Extras = std::vector<std::pair<std::string, std::string>>;
  Extras extras;

  AdRequest& AddExtra(std::string key, std::string value) {
    extras.emplace_back(std::move(key), std::move(value));
    return *this;
  }
  // The last value given for `key`, or null.
  const std::string* FindExtra(std::string_view key) const {
    for (auto it = extras.rbegin(); it != extras.rend(); ++it) {
      if (it->first == key) return &it->second;
    }
    return nullptr;
  }
};

}  // namespace dash
