#pragma once

#include "engine/render/mesh.h"

namespace dash::game::art {

// Makes a picture tile seamlessly: whatever sticks out past the left or right edge is cut off
// and brought in at the opposite edge, and everything is cut to the tile's box. The result
// repeats side by side without a joint: it runs on past each side by kBleed with what the other
// side starts with, so two neighbours placed on whole pixels overlap instead of leaving a column
// of neither between them.
class TileWrap {
 public:
  static constexpr float kBleed = 0.05f;
  static Mesh Wrap(const Mesh& mesh, float halfWidth, float halfHeight);
};

}  // namespace dash::game::art
