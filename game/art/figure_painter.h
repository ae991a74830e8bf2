#pragma once

#include "engine/render/mesh.h"
#include "game/art/figure_pose.h"
#include "game/art/figure_style.h"

namespace dash {
class MeshBuilder;
}

namespace dash::game::art {

// Draws a figure in a pose as flat shapes with outlines and a little shading: aura, scarf, back
// limbs, body, front limbs, head, weapon, then the pose's decorations. Feet at y = 0, facing +x.
class FigurePainter {
 public:
  // Pixels per world unit the curves are made smooth for.
  static constexpr float kDetail = 100;

  // How wide a style's rim is, in world units at scale 1 (about 3 pixels in a run, like the
  // outline).
  static constexpr float kRimWidth = 0.026f;

  // The figure, with its rim when the style has one.
  static Mesh Paint(const FigureStyle& style, const FigurePose& pose);
  // `figure` with a rim of `rim` colour and `width` round its silhouette, the silhouette being
  // where its `outline`-coloured shapes lie.
  static Mesh WithRim(const Mesh& figure, Color outline, Color rim, float width);
  static void Paint(MeshBuilder& b, const FigureStyle& style, const FigurePose& pose);
  // Half width and height of the box every pose of the style stays inside (slashes included).
  static Vec2 Extent(const FigureStyle& style);
  // How far below the feet a pose may reach (a body thrown down, wings lying on the street).
  static float Depth(const FigureStyle& style);
};

}  // namespace dash::game::art
