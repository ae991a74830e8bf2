#pragma once

#include "engine/render/mesh_builder.h"
#include "game/art/figure_pose.h"
#include "game/art/figure_skeleton.h"
#include "game/art/figure_style.h"

namespace dash::game::art {

// The pose's decorations around a figure: aura, speed lines, slash arcs, dust, smoke, dizzy
// stars and a gathering glow.
class FigureDecor {
 public:
  static void Aura(MeshBuilder& b, const FigureStyle& s, const FigurePose& p);
  static void SpeedLines(MeshBuilder& b, const FigurePose& p);
  static void Slash(MeshBuilder& b, const FigureStyle& s, const FigurePose& p,
                    const FigureSkeleton& k, float armLength);
  static void Dust(MeshBuilder& b, const FigurePose& p, Vec2 at);
  static void Smoke(MeshBuilder& b, const FigurePose& p);
  static void Dizzy(MeshBuilder& b, const FigurePose& p, Vec2 head, float headRadius);
  static void Glow(MeshBuilder& b, const FigureStyle& s, const FigurePose& p, Vec2 at);
};

}  // namespace dash::game::art
