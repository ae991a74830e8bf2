#pragma once

#include "engine/render/mesh_builder.h"
#include "game/art/figure_pose.h"
#include "game/art/figure_skeleton.h"
#include "game/art/figure_style.h"

namespace dash::game::art {

// What a figure wears on its back (a bird cage, wings, a quiver, a giant seal, a banner), drawn
// behind the body in the figure's turned frame, hung from the shoulders.
class BackGearPainter {
 public:
  static void Paint(MeshBuilder& b, const FigureStyle& style, const FigureSkeleton& k,
                    const FigurePose& pose);
};

}  // namespace dash::game::art
