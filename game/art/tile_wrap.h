#pragma once

#include "engine/render/mesh.h"

namespace dash::game::art {

// Makes a picture tile seamlessly: whatever sticks out past the left or right edge is cut off
// and brought in at the opposite edge, and everything is cut to the tile's box. The result
// repeats side by side without a joint and measures exactly the tile.
class TileWrap {
 public:
  static Mesh Wrap(const Mesh& mesh, float halfWidth, float halfHeight);
};

}  // namespace dash::game::art
