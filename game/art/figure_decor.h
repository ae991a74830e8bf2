#pragma once

#include "engine/render/mesh_builder.h"
#include "game/art/figure_pose.h"
#include "game/art/figure_skeleton.h"
#include "game/art/figure_style.h"

namespace dash::game::art {

// The pose's decorations around a figure: aura, speed lines, slash arcs, dust, smoke, dizzy
// stars, gathering glows, a kick's hit flash, streaks of a drop from the sky and a ground seal.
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
  // Light gathering at `at` with strength 0..1 (negative: none).
  static void Glow(MeshBuilder& b, const FigureStyle& s, float strength, Vec2 at);
  static void Impact(MeshBuilder& b, const FigureStyle& s, const FigurePose& p, Vec2 foot);
  static void FallLines(MeshBuilder& b, const FigurePose& p, float headTop);
  static void SealRing(MeshBuilder& b, const FigureStyle& s, const FigurePose& p);
};

}  // namespace dash::game::art
