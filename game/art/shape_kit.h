#pragma once

#include <span>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/mesh_builder.h"

namespace dash::game::art {

// Drawing helpers shared by the figures, icons and backgrounds: outlined and shaded shapes in
// the game's flat style. All take the builder's current transform.
class ShapeKit {
 public:
  static Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
  // Towards white by t.
  static Color Tint(Color c, float t) { return Color::Lerp(c, Color::White().WithAlpha(c.a), t); }
  static Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

  // A limb: outline, a darker back half and a lit front, ends of radius r0 and r1.
  static void Limb(MeshBuilder& b, Vec2 from, Vec2 to, float r0, float r1, Color fill,
                   Color outline, float outlineWidth);
  // A disc with an outline and a lit upper-front crescent.
  static void Ball(MeshBuilder& b, Vec2 c, float r, Color fill, Color outline, float outlineWidth);
  // Part of a disc between two heights (a band across a head), as a convex polygon.
  static void CircleSlab(MeshBuilder& b, Vec2 c, float r, float y0, float y1);
  // A tapered band along an arc from `startDeg` to `endDeg` (either direction): thickest in
  // the middle, `head` colour on the outer edge fading to `tail` on the inner edge.
  static void Crescent(MeshBuilder& b, Vec2 c, float radius, float startDeg, float endDeg,
                       float thickness, Color head, Color tail);
  // A ribbon along points: width tapers from w0 to w1; per-point colour from c0 to c1.
  static void Ribbon(MeshBuilder& b, std::span<const Point> points, float w0, float w1, Color c0,
                     Color c1);
  // Convex polygon with an outline drawn as a slightly larger copy behind it.
  static void OutlinedPolygon(MeshBuilder& b, std::span<const Point> points, Color fill,
                              Color outline, float outlineWidth);
  // Points of a regular arc (degrees), `steps` + 1 of them.
  static std::vector<Point> ArcPoints(Vec2 c, float rx, float ry, float startDeg, float endDeg,
                                      int steps);
};

}  // namespace dash::game::art
