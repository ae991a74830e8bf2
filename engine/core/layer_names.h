#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dash {

// Names of the 32 physics layers. 0 "Default" and 2 "Ignore Raycast" exist in every game; the
// game names the others.
class LayerNames {
 public:
  LayerNames() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
  }
  void Set(int layer, std::string name) { names_.at(static_cast<size_t>(layer)) = std::move(name); }
  // -1 when no layer has that name.
  int NameToLayer(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i) {
      if (!names_[i].empty() && names_[i] == name) return static_cast<int>(i);
    }
    return -1;
  }
  const std::string& LayerToName(int layer) const { return names_.at(static_cast<size_t>(layer)); }

 private:
  std::array<std::string, 32> names_;
};

}  // namespace dash
