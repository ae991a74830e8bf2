/*
 * A minimal box that grows point by point and tests overlap. A default box is the origin itself,
 * so start from a first point before calling Include.
 */
#pragma once

#include <algorithm>

#include "engine/core/vec.h"

namespace dash {

// An axis-aligned box in world units.
struct WorldBounds {
  Vec2 min{}, max{};

  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  // Boxes that merely touch at an edge count as overlapping.
  bool Overlaps(const WorldBounds& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  void Include(Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
};

}  // namespace dash
