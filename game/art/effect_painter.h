#pragma once

#include <cstdint>
#include <span>

#include "engine/render/color.h"
#include "engine/render/mesh_builder.h"

namespace dash::game::art {

// Drawing helpers for glowing technique pictures: soft lights, strips with a colour and width per
// point, lightning, flames and smoke. All take the builder's current transform.
class EffectPainter {
 public:
  // A repeatable value in 0..1 for a pair of integers (a picture's "random" details).
  static float Noise(int a, int b = 0);
  // Fract of a value, 0..1.
  static float Fract(float v);
  // How far u has come from `from` to `to`, clamped to 0..1: a clip's fade in or out.
  static float Ramp(float u, float from, float to);

  // A disc fading from `centre` to transparent at radius r.
  static void Glow(MeshBuilder& b, Vec2 c, float r, Color centre);
  // A ring with its colour blending from `inner` at r0 to `outer` at r1.
  static void GradientRing(MeshBuilder& b, Vec2 c, float r0, float r1, Color inner, Color outer,
                           int segments = 48);
  // A band along points whose width and colour are given per point (same counts as points).
  static void Strip(MeshBuilder& b, std::span<const Point> points, std::span<const float> widths,
                    std::span<const Color> colors);
  // A jagged bolt from `from` to `to`: `segments` kinks up to `amplitude` off the line, drawn
  // `width` wide, a different shape for each seed.
  static void Lightning(MeshBuilder& b, Vec2 from, Vec2 to, float amplitude, int segments, int seed,
                        float width, Color color);
  // A flame tongue from a base (width w) to a tip, `outer` at the base edges, `inner` in the core.
  static void Flame(MeshBuilder& b, Vec2 base, Vec2 tip, float w, Color outer, Color inner);
  // A round smoke puff: a shaded body and a lit top.
  static void Puff(MeshBuilder& b, Vec2 c, float r, Color shade, Color light);
  // A streak from `from` (width w, colour c0) thinning to nothing at `to` (colour c1).
  static void Streak(MeshBuilder& b, Vec2 from, Vec2 to, float w, Color c0, Color c1);
};

}  // namespace dash::game::art
