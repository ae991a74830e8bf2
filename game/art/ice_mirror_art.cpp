/*
 * Draws the ice pictures as plain functions of a look number and a progress `u` that runs from 0
 * to 1 through the clip. Each Sketch function bundles a name, a list of clips (name, seconds,
 * loops), one of these drawing functions and two corners of a box. The look number follows the
 * clip order, so reordering a list means changing the tests inside its drawing function too. The
 * two icons are separate small drawings coloured by SketchIcon.
 */
#include "game/art/ice_mirror_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "game/art/effect_painter.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kIce = Color::Hex(0xBFEFFF);
constexpr Color kIceDeep = Color::Hex(0x3E9BD6);
constexpr Color kFrost = Color::Hex(0xF4FCFF);

// `grow` scales heights only, so a growing pane keeps its full width and rises from y 0. `shine`
// slides the light band sideways: at 0.5, x is 0 and the band leans from -0.1..0.05 at the bottom
// to 0.1..0.25 at the top.
void Pane(MeshBuilder& b, float grow, float shine, float alpha) {
  const float h = 2.2f * grow;
  std::vector<Point> pts = {{-0.5f, 0}, {0.5f, 0}, {0.55f, h * 0.8f}, {0, h}, {-0.55f, h * 0.8f}};
  ShapeKit::OutlinedPolygon(b, pts, kIce.WithAlpha(0.55f * alpha), kIceDeep.WithAlpha(alpha),
                            0.08f);
  // The sweeping light across the pane.
  const float x = -0.5f + shine;
  b.SetColor(kFrost.WithAlpha(0.6f * alpha));
  b.Quad({x - 0.1f, 0.1f * grow}, {x + 0.05f, 0.1f * grow}, {x + 0.25f, h * 0.75f},
         {x + 0.1f, h * 0.75f});
  // Frost crystals on the frame.
  for (int i = 0; i < 6; ++i) {
    // Dividing by 5, not 6, makes the last star reach the full 0.75 of the height. Odd stars sit
    // right, even ones left: i = 3 on a full pane gives t 0.6 and y 0.99.
    float t = static_cast<float>(i) / 5;
    Vec2 c = i % 2 ? Vec2{0.52f, h * 0.75f * t} : Vec2{-0.52f, h * 0.75f * t};
    b.SetColor(kFrost.WithAlpha(alpha));
    b.Star(c, 6, 0.1f, 0.03f);
  }
}

void Mirror(MeshBuilder& b, int look, float u) {
  if (look == 0) {
    // The square root makes growth quick at first: u 0.25 already gives half the height. It ends
    // at grow 1 and shine 0, the same pane the loop begins with.
    Pane(b, std::sqrt(u), 0, 1);
    return;
  }
  if (look == 1) {
    EffectPainter::Glow(b, {0, 1.1f}, 1.3f, kIce.WithAlpha(0.35f));
    Pane(b, 1, u, 1);
    return;
  }
  // Shards fly apart.
  const float fade = 1 - u;
  for (int i = 0; i < 12; ++i) {
    // The angle depends on the shard's index and not on `u`, so each shard keeps one direction for
    // the whole flight.
    float a = 2 * kPi * EffectPainter::Noise(i, 7);
    // At u 0 the shards start on an ellipse 0.4 by 0.9 about the pane's middle; by u 1 the
    // sideways offset is four times as large, while the fade reaches 0.
    Vec2 c{0.4f * std::cos(a) * (1 + 3 * u), 1.1f + 0.9f * std::sin(a) * (1 + 2 * u)};
    b.SetColor(kIce.WithAlpha(fade));
    b.Triangle(c, c + Vec2{0.15f, 0.05f}, c + Vec2{0.05f, 0.22f});
  }
}

// A simple running (or leaping) figure seen side on, facing +x.
void Figure(MeshBuilder& b, bool high, float u, Color fill, Color edge) {
  // One whole sine turn per clip brings the limbs back to their starting pose, so the loop has no
  // jump.
  const float s = std::sin(u * 2 * kPi);
  const float lift = high ? 0.5f : 0;
  const Vec2 hip{0, 0.85f + lift}, neck{0.25f, 1.4f + lift};
  for (int side = 0; side < 2; ++side) {
    // Opposite signs put the two legs half a stride apart: running at u 0.25, the feet are at x
    // -0.45 and 0.45. The hand uses -k, so each arm swings against its leg.
    float k = side ? s : -s;
    // In the leap the knee is held ahead of the hip and only the foot moves, by 0.1 either way.
    Vec2 knee = high ? Vec2{hip.x + 0.3f, hip.y - 0.2f} : Vec2{hip.x + 0.3f * k, 0.45f};
    Vec2 foot = high ? Vec2{hip.x - 0.1f + 0.1f * k, hip.y - 0.5f} : Vec2{hip.x + 0.45f * k, 0.05f};
    ShapeKit::Limb(b, hip, knee, 0.09f, 0.08f, fill, edge, 0.03f);
    ShapeKit::Limb(b, knee, foot, 0.08f, 0.06f, fill, edge, 0.03f);
    Vec2 hand{neck.x + 0.45f - 0.1f * k, neck.y - 0.1f};
    ShapeKit::Limb(b, neck, hand, 0.07f, 0.05f, fill, edge, 0.03f);
  }
  ShapeKit::Limb(b, hip, neck, 0.17f, 0.19f, fill, edge, 0.03f);
  ShapeKit::Ball(b, neck + Vec2{0.08f, 0.26f}, 0.19f, fill, edge, 0.03f);
}

void Copy(MeshBuilder& b, int look, float u) {
  const bool high = look == 1;
  // The 0.5 raise repeats the `lift` in Figure; change both together or the trail leaves the body.
  EffectPainter::Streak(b, {-0.1f, 1.0f + (high ? 0.5f : 0)}, {-1.3f, 1.0f + (high ? 0.5f : 0)},
                        0.7f, kIce.WithAlpha(0.5f), kIce.WithAlpha(0));
  Figure(b, high, u, kIce.WithAlpha(0.7f), kIceDeep.WithAlpha(0.9f));
}

void Frost(MeshBuilder& b, float u) {
  for (int i = 0; i < 8; ++i) {
    // A quarter turn per loop moves each of the eight shards on by two places, so the ring's
    // positions at u 1 match those at u 0.
    float a = 2 * kPi * (static_cast<float>(i) / 8 + 0.25f * u);
    Vec2 c{0.75f * std::cos(a), 0.1f + 0.18f * std::sin(a)};
    float depth = std::sin(a);
    float h = 0.35f + 0.15f * EffectPainter::Noise(i, 1);
    // The lower half of the flattened circle reads as the side nearer the viewer, so its shards
    // are more opaque.
    b.SetColor(kIce.WithAlpha(depth < 0 ? 0.9f : 0.5f));
    b.Triangle(c + Vec2{-0.08f, 0}, c + Vec2{0.08f, 0}, c + Vec2{0, h});
  }
  b.Push();
  // Squashing turns the round ring into a ground ellipse. It also scales the centre, so y 0.4
  // lands at 0.1, the middle of the shard ring.
  b.Scale(1, 0.25f);
  EffectPainter::GradientRing(b, {0, 0.4f}, 0.5f, 0.95f, kIce.WithAlpha(0.5f), kIce.WithAlpha(0));
  b.Pop();
}

void Needle(MeshBuilder& b, int look, float u) {
  // Only lengths use `grow`: the needle stretches out from a flat sliver while its 0.1 half
  // thickness stays fixed.
  const float grow = look == 0 ? u : 1;
  EffectPainter::Glow(b, {0, 0}, 0.45f * grow, kIce.WithAlpha(0.6f));
  std::vector<Point> pts = {{-0.5f * grow, 0.1f}, {0.7f * grow, 0}, {-0.5f * grow, -0.1f}};
  ShapeKit::OutlinedPolygon(b, pts, kIce, kIceDeep, 0.04f);
  b.SetColor(kFrost);
  b.Line({-0.4f * grow, 0.02f}, {0.55f * grow, 0.0f}, 0.03f);
  if (look == 1) {
    for (int i = 0; i < 4; ++i) {
      // Four stars a quarter cycle apart drift back twice per loop; the whole number of cycles
      // lets the loop close. For i = 1 at u 0.5, f is 0.25, giving x -0.8 and alpha 0.75. Alpha
      // nears 0 before f wraps, which hides the jump back.
      float f = EffectPainter::Fract(u * 2 + i / 4.0f);
      b.SetColor(kFrost.WithAlpha(1 - f));
      b.Star({-0.6f - 0.8f * f, 0.15f * std::sin(static_cast<float>(i) * 2.1f)}, 4, 0.08f, 0.02f);
    }
  }
}

}  // namespace

Sketch IceMirrorSketch() {
  return {"IceMirror",
          {{"MirrorAppear", 0.3f, false}, {"MirrorLoop", 0.4f, true}, {"MirrorEnd", 0.3f, false}},
          Mirror, {-1.6f, -0.2f}, {1.6f, 3.2f}};
}

Sketch MirrorCopySketch() {
  return {"MirrorCopy", {{"Copy", 0.35f, true}, {"CopyHigh", 0.35f, true}}, Copy, {-1.4f, -0.1f},
          {1.0f, 2.5f}};
}

Sketch FrostAuraSketch() {
  // Frost has a single look, so the lambda drops the look number to fit the signature the sketch
  // expects.
  return {"FrostAura", {{"Frost", 1.2f, true}}, [](MeshBuilder& b, int, float u) { Frost(b, u); },
          {-1.0f, -0.2f}, {1.0f, 0.8f}};
}

Sketch IceNeedleSketch() {
  return {"IceNeedle", {{"IceAppear", 0.15f, false}, {"IceFly", 0.3f, true}}, Needle,
          {-1.5f, -0.5f}, {0.8f, 0.5f}};
}

Sprite IceMirrorIcon() {
  return SketchIcon(
      [](MeshBuilder& b, Color main, Color accent) {
        b.SetColor(main);
        std::vector<Point> pts = {{-0.2f, -0.45f}, {0.2f, -0.45f}, {0.24f, 0.3f}, {0, 0.45f},
                                  {-0.24f, 0.3f}};
        b.ConvexPolygon(pts);
        b.SetColor(accent);
        b.Quad({-0.12f, -0.3f}, {-0.04f, -0.3f}, {0.08f, 0.2f}, {0, 0.2f});
        b.Triangle({0.3f, 0.05f}, {0.5f, 0.0f}, {0.3f, -0.05f});
      },
      kIceDeep);
}

Sprite IceNeedleIcon() {
  return SketchIcon(
      [](MeshBuilder& b, Color main, Color accent) {
        b.Push();
        // Needle and star share this rotation, so they tilt as one.
        b.Rotate(20);
        b.SetColor(main);
        b.Triangle({-0.45f, 0.08f}, {0.5f, 0}, {-0.45f, -0.08f});
        b.SetColor(accent);
        b.Star({-0.35f, 0}, 6, 0.16f, 0.05f);
        b.Pop();
      },
      kIceDeep);
}

}  // namespace dash::game::art
