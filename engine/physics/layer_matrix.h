#pragma once

#include <array>
#include <cstdint>

#include "engine/physics/physics_types.h"

namespace dash {

// Which layer pairs interact, for solid contacts and trigger overlaps alike. Symmetric; every
// pair interacts until told otherwise.
class LayerMatrix {
 public:
  LayerMatrix();

  // Layers must be below kPhysicsLayerCount (the caller checks).
  void Set(std::uint32_t a, std::uint32_t b, bool collide);
  bool Collide(std::uint32_t a, std::uint32_t b) const { return (rows_[a] >> b) & 1u; }

 private:
  std::array<std::uint32_t, kPhysicsLayerCount> rows_;
};

}  // namespace dash
