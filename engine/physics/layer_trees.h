#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/physics_types.h"

namespace dash {

// Every enabled fixture's box, sorted into one tree per layer, for the trigger overlap pass: a
// trigger asks only the layers it interacts with, so a crowd piled up on a layer that ignores
// itself costs each of its triggers nothing. Entries are keyed by collider slot.
class LayerTrees {
 public:
  // Puts the slot's box on `layer`, or moves it there (cheap while it stays inside its margin).
  void Place(std::uint32_t slot, std::uint32_t layer, const b2AABB& box);
  void Remove(std::uint32_t slot);
  bool Empty(std::uint32_t layer) const { return counts_[layer] == 0; }

  // Calls found(slot) for every box on `layer` whose margin overlaps `area`.
  template <typename Found>
  void Query(std::uint32_t layer, const b2AABB& area, Found&& found) const {
    Visitor<Found> visitor{trees_[layer], found};
    trees_[layer].Query(&visitor, area);
  }

 private:
  template <typename Found>
  struct Visitor {
    const b2DynamicTree& tree;
    Found& found;
    bool QueryCallback(int32 proxy) {
      found(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(tree.GetUserData(proxy))));
      return true;
    }
  };
  struct Entry {
    int32 proxy = b2_nullNode;
    std::uint32_t layer = 0;
  };

  std::array<b2DynamicTree, kPhysicsLayerCount> trees_;
  std::array<int, kPhysicsLayerCount> counts_{};
  std::vector<Entry> entries_;  // by slot
};

}  // namespace dash
