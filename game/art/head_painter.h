/*
 * Declares a stateless set of static steps that add head geometry to the caller's MeshBuilder,
 * with Paint as the one public entry and everything a step needs passed as arguments.
 */
#pragma once

#include "engine/render/mesh_builder.h"
#include "game/art/figure_pose.h"
#include "game/art/figure_style.h"

namespace dash::game::art {

// Draws a head (face, hair, mask, headgear) centred on the builder's origin, facing +x.
class HeadPainter {
 public:
  static void Paint(MeshBuilder& b, const FigureStyle& style, float radius, const FigurePose& pose);

 private:
  static void Face(MeshBuilder& b, const FigureStyle& style, float r);
  static void Hair(MeshBuilder& b, const FigureStyle& style, float r);
  static void Mask(MeshBuilder& b, const FigureStyle& style, float r);
  static void Headgear(MeshBuilder& b, const FigureStyle& style, float r, const FigurePose& pose);
  static void Hood(MeshBuilder& b, const FigureStyle& style, float r, const FigurePose& pose);
  static void Feathers(MeshBuilder& b, const FigureStyle& style, float r, const FigurePose& pose);
  // Takes a knot point, colour and length instead of a style and radius, so the calling step
  // chooses where the tails hang.
  static void Tails(MeshBuilder& b, Vec2 knot, Color color, float length, const FigurePose& pose);
};

}  // namespace dash::game::art
