#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dash {

// Switches from `from` ("" = any state) to `to` once every bool condition holds and, when set, the
// state's normalised time has reached `exitTime`.
struct Transition {
  std::string from;
  std::string to;
  std::vector<std::pair<std::string, bool>> boolConditions;
  std::optional<float> exitTime;
};

}  // namespace dash
