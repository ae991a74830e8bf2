#pragma once

#include "engine/core/vec.h"
#include "game/art/figure_pose.h"
#include "game/art/figure_style.h"

namespace dash::game::art {

// Joint positions of a pose, in the figure's frame before the whole-body turn (feet at y = 0,
// facing +x, scale 1). Angles follow FigurePose: degrees from straight down, + forwards.
struct FigureSkeleton {
  struct Limb {
    Vec2 root, joint, end;
    float upperDeg = 0, lowerDeg = 0;
  };
  Vec2 hip, chest, neck, head;
  float torsoDeg = 0, headDeg = 0;
  Limb frontArm, backArm, frontLeg, backLeg;

  static FigureSkeleton Solve(const FigureProportions& p, const FigurePose& pose);
  // Unit vector of a pose angle.
  static Vec2 Direction(float degrees);
};

}  // namespace dash::game::art
