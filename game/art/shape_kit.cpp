/*
 * Builds shaded, outlined and tapered shapes out of the builder's basic ones. The outlined helpers
 * stack layers from back to front, outline first, and put the builder's current colour back when
 * done. The crescent and the ribbon instead compute pairs of edge points and join them with
 * triangles that carry their own corner colours, so they leave the current colour alone.
 */
#include "game/art/shape_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dash::game::art {
namespace {

constexpr float kRad = std::numbers::pi_v<float> / 180.0f;

}  // namespace

// Three capsules, back to front: the outline, wider by w, a darker body, and a smaller lit one. A
// w of zero or less leaves out the outline.
void ShapeKit::Limb(MeshBuilder& b, Vec2 from, Vec2 to, float r0, float r1, Color fill,
                    Color outline, float w) {
  Color saved = b.CurrentColor();
  if (w > 0) {
    b.SetColor(outline);
    b.Capsule(from, to, r0 + w, r1 + w);
  }
  b.SetColor(Shade(fill, 0.8f));
  b.Capsule(from, to, r0, r1);
  // The lit part sits towards the figure's front and top.
  Vec2 lift{r0 * 0.22f, r0 * 0.18f};
  b.SetColor(fill);
  b.Capsule(from + lift, to + lift, r0 * 0.72f, r1 * 0.72f);
  b.SetColor(saved);
}

void ShapeKit::Ball(MeshBuilder& b, Vec2 c, float r, Color fill, Color outline, float w) {
  Color saved = b.CurrentColor();
  if (w > 0) {
    b.SetColor(outline);
    b.Circle(c, r + w);
  }
  b.SetColor(Shade(fill, 0.82f));
  b.Circle(c, r);
  b.SetColor(fill);
  // The shift is about 0.16 r and the radius 0.86 r, so the lit disc just about meets the edge at
  // the upper front and leaves a dark crescent on the other side.
  b.Circle(c + Vec2{r * 0.12f, r * 0.1f}, r * 0.86f);
  b.SetColor(saved);
}

// y0 and y1 are measured from the centre and may come in either order.
void ShapeKit::CircleSlab(MeshBuilder& b, Vec2 c, float r, float y0, float y1) {
  if (y0 > y1) std::swap(y0, y1);
  // Clamping keeps y / r within the range of asin. An r of zero collapses both heights to zero, so
  // the next check returns before the division.
  y0 = std::clamp(y0, -r, r);
  y1 = std::clamp(y1, -r, r);
  if (y1 - y0 < 1e-4f) return;
  float a0 = std::asin(y0 / r), a1 = std::asin(y1 / r);
  std::vector<Point> pts;
  const int steps = 10;
  // Right side from y0 up to y1, then the left side back down.
  for (int i = 0; i <= steps; ++i) {
    float a = a0 + (a1 - a0) * static_cast<float>(i) / steps;
    pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  for (int i = 0; i <= steps; ++i) {
    float a = a1 + (a0 - a1) * static_cast<float>(i) / steps;
    pts.push_back({c.x - r * std::cos(a), c.y + r * std::sin(a)});
  }
  b.ConvexPolygon(pts);
}

std::vector<Point> ShapeKit::ArcPoints(Vec2 c, float rx, float ry, float startDeg, float endDeg,
                                       int steps) {
  std::vector<Point> pts;
  // At least one step, so the division below is never by zero. Both ends are included: 0 to 90
  // degrees in 3 steps gives 0, 30, 60 and 90.
  steps = std::max(1, steps);
  for (int i = 0; i <= steps; ++i) {
    float a = (startDeg + (endDeg - startDeg) * static_cast<float>(i) / steps) * kRad;
    pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  return pts;
}

void ShapeKit::Crescent(MeshBuilder& b, Vec2 c, float radius, float startDeg, float endDeg,
                        float thickness, Color head, Color tail) {
  // About one segment per 6 degrees, within 4 to 48: a sweep of 120 degrees gets 20, one of 12
  // degrees gets 4. The absolute value allows sweeps in either direction.
  const int steps = std::clamp(static_cast<int>(std::abs(endDeg - startDeg) / 6), 4, 48);
  Point prevOuter{}, prevInner{};
  Color prevHead{}, prevTail{};
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps;
    float a = (startDeg + (endDeg - startDeg) * t) * kRad;
    // Thin at both ends, fullest a little past the middle (towards the leading end).
    float w = thickness * std::sin(std::numbers::pi_v<float> * std::pow(t, 0.8f));
    Point dir{std::cos(a), std::sin(a)};
    Point outer = c + dir * radius;
    Point inner = c + dir * (radius - w);
    // The leading end is brightest.
    Color h = head.WithAlpha(head.a * (0.25f + 0.75f * t));
    Color tl = tail.WithAlpha(tail.a * t);
    // The first pass only records its edge points, as a segment needs a pair on both sides.
    if (i > 0) {
      b.Triangle(prevOuter, outer, inner, prevHead, h, tl);
      b.Triangle(prevOuter, inner, prevInner, prevHead, tl, prevTail);
    }
    prevOuter = outer;
    prevInner = inner;
    prevHead = h;
    prevTail = tl;
  }
}

void ShapeKit::Ribbon(MeshBuilder& b, std::span<const Point> pts, float w0, float w1, Color c0,
                      Color c1) {
  // Fewer than two points have no direction, and n - 1 below would be zero.
  if (pts.size() < 2) return;
  const size_t n = pts.size();
  std::vector<Point> left(n), right(n);
  std::vector<Color> colors(n);
  for (size_t i = 0; i < n; ++i) {
    // The direction runs from the previous to the next point, which smooths the bends; the two
    // ends use their single neighbour.
    Point d = (i + 1 < n ? pts[i + 1] : pts[i]) - (i > 0 ? pts[i - 1] : pts[i]);
    float len = std::hypot(d.x, d.y);
    // Neighbours that coincide give no direction, so a fixed normal avoids dividing by zero.
    Point nrm = len > 1e-6f ? Point{-d.y / len, d.x / len} : Point{0, 1};
    float t = static_cast<float>(i) / static_cast<float>(n - 1);
    // Half the width goes to each side. The taper follows the point index, not the distance: 0.4
    // to 0.2 over three points gives 0.15 a side at the middle one.
    float w = (w0 + (w1 - w0) * t) * 0.5f;
    left[i] = pts[i] + nrm * w;
    right[i] = pts[i] - nrm * w;
    colors[i] = Color::Lerp(c0, c1, t);
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    b.Triangle(left[i], left[i + 1], right[i + 1], colors[i], colors[i + 1], colors[i + 1]);
    b.Triangle(left[i], right[i + 1], right[i], colors[i], colors[i + 1], colors[i]);
  }
}

void ShapeKit::OutlinedPolygon(MeshBuilder& b, std::span<const Point> pts, Color fill,
                               Color outline, float w) {
  Color saved = b.CurrentColor();
  if (w > 0) {
    b.SetColor(outline);
    // The stroke is centred on the edge and the fill then covers its inner half, so w of it stays
    // visible outside. The points must form a convex shape for the fill.
    b.Polyline(pts, 2 * w, true);
  }
  b.SetColor(fill);
  b.ConvexPolygon(pts);
  b.SetColor(saved);
}

}  // namespace dash::game::art
