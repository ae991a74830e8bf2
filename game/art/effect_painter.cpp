/*
 * Turns simple descriptions of light, smoke and lightning into coloured triangles and discs on the
 * caller's mesh builder. The helpers keep no state of their own, so the same arguments add the
 * same shapes each time, which lets an animated picture be rebuilt frame by frame without flicker.
 * Sizes too small to draw are mostly skipped quietly, so a caller can shrink an effect to nothing.
 */
#include "game/art/effect_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

}  // namespace

// Mixes the two integers with unsigned arithmetic, where overflow wraps in a defined way. The low
// 24 bits are kept because a float holds them exactly; dividing by 2^24 gives 0 up to, but not
// including, 1.
float EffectPainter::Noise(int a, int b) {
  std::uint32_t h = static_cast<std::uint32_t>(a) * 0x9E3779B1u ^
                    (static_cast<std::uint32_t>(b) + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

// Rounds down rather than towards zero, so negative input still lands in range: -0.25 gives 0.75.
float EffectPainter::Fract(float v) { return v - std::floor(v); }

// from may be larger than to, which makes a fade out: Ramp(0.9, 1, 0.8) is 0.5. The two must
// differ, since their distance is the divisor.
float EffectPainter::Ramp(float u, float from, float to) {
  return std::clamp((u - from) / (to - from), 0.0f, 1.0f);
}

void EffectPainter::Glow(MeshBuilder& b, Vec2 c, float r, Color centre) {
  if (r <= 0 || centre.a <= 0) return;
  b.CircleGradient(c, r, centre, centre.WithAlpha(0));
}

// An inner radius of 0 is allowed and gives a full disc. Fewer than 8 segments are raised to 8.
void EffectPainter::GradientRing(MeshBuilder& b, Vec2 c, float r0, float r1, Color inner,
                                 Color outer, int segments) {
  if (r1 <= r0 || r0 < 0) return;
  segments = std::max(8, segments);
  Point prevIn{}, prevOut{};
  // Runs one step past the last segment, back to the starting angle, to close the ring.
  for (int i = 0; i <= segments; ++i) {
    float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
    Point dir{std::cos(a), std::sin(a)};
    Point in = c + dir * r0, out = c + dir * r1;
    if (i > 0) {
      b.Triangle(prevIn, prevOut, out, inner, outer, outer);
      b.Triangle(prevIn, out, in, inner, outer, inner);
    }
    prevIn = in;
    prevOut = out;
  }
}

void EffectPainter::Strip(MeshBuilder& b, std::span<const Point> pts, std::span<const float> w,
                          std::span<const Color> colors) {
  const size_t n = std::min({pts.size(), w.size(), colors.size()});
  if (n < 2) return;
  std::vector<Point> left(n), right(n);
  for (size_t i = 0; i < n; ++i) {
    // The direction at a point comes from its neighbours on both sides, so corners are shared
    // smoothly: for (0,0), (1,0), (1,1) the middle point uses (1,1). End points use their single
    // neighbour.
    Point d = (i + 1 < n ? pts[i + 1] : pts[i]) - (i > 0 ? pts[i - 1] : pts[i]);
    float len = std::hypot(d.x, d.y);
    // Neighbours that coincide give no direction, so an upward normal avoids dividing by zero.
    Point nrm = len > 1e-6f ? Point{-d.y / len, d.x / len} : Point{0, 1};
    left[i] = pts[i] + nrm * (w[i] * 0.5f);
    right[i] = pts[i] - nrm * (w[i] * 0.5f);
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    // Skipped only when both ends are clear; a piece with one clear end is the fade itself.
    if (colors[i].a <= 0 && colors[i + 1].a <= 0) continue;
    b.Triangle(left[i], left[i + 1], right[i + 1], colors[i], colors[i + 1], colors[i + 1]);
    b.Triangle(left[i], right[i + 1], right[i], colors[i], colors[i + 1], colors[i]);
  }
}

void EffectPainter::Lightning(MeshBuilder& b, Vec2 from, Vec2 to, float amplitude, int segments,
                              int seed, float width, Color color) {
  // Two segments are the least that leave an inner point to bend.
  segments = std::max(2, segments);
  Vec2 d = to - from;
  float len = std::hypot(d.x, d.y);
  if (len < 1e-4f) return;
  Vec2 nrm{-d.y / len, d.x / len};
  std::vector<Point> pts;
  pts.reserve(static_cast<size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    // Noise is stretched to -1..1, then weighted: halfway along the weight is 1, a quarter of the
    // way about 0.82.
    float f = static_cast<float>(i) / static_cast<float>(segments);
    // Pinned at both ends, wildest in the middle.
    float off = (i == 0 || i == segments)
                    ? 0
                    : (Noise(seed, i) * 2 - 1) * amplitude *
                          (0.4f + 0.6f * std::sin(f * std::numbers::pi_v<float>));
    pts.push_back(from + d * f + nrm * off);
  }
  b.SetColor(color);
  b.Polyline(pts, width);
}

// Four triangles share the base centre, where the inner colour sits. The tongue narrows from w at
// the base to 0.64 w at 40% of its length, then to a clear point.
void EffectPainter::Flame(MeshBuilder& b, Vec2 base, Vec2 tip, float w, Color outer, Color inner) {
  Vec2 d = tip - base;
  float len = std::hypot(d.x, d.y);
  if (len < 1e-4f || w <= 0) return;
  Vec2 nrm{-d.y / len, d.x / len};
  Vec2 l = base + nrm * (w * 0.5f), r = base - nrm * (w * 0.5f);
  Vec2 ml = base + d * 0.4f + nrm * (w * 0.32f), mr = base + d * 0.4f - nrm * (w * 0.32f);
  Color clear = outer.WithAlpha(0);
  b.Triangle(l, ml, base, outer, outer, inner);
  b.Triangle(r, base, mr, outer, inner, outer);
  b.Triangle(ml, tip, base, outer, clear, inner);
  b.Triangle(mr, base, tip, outer, inner, clear);
}

void EffectPainter::Puff(MeshBuilder& b, Vec2 c, float r, Color shade, Color light) {
  if (r <= 0) return;
  b.SetColor(shade);
  b.Circle(c, r);
  b.SetColor(light);
  // The lit disc is moved by 0.2 r and has radius 0.78 r, so it reaches 0.98 r and stays inside
  // the shaded body.
  b.Circle(c + Vec2{-r * 0.12f, r * 0.16f}, r * 0.78f);
}

void EffectPainter::Streak(MeshBuilder& b, Vec2 from, Vec2 to, float w, Color c0, Color c1) {
  Point pts[] = {from, to};
  float widths[] = {w, 0};
  Color colors[] = {c0, c1};
  Strip(b, pts, widths, colors);
}

}  // namespace dash::game::art
