/*
 * Draws a shadow attack from simple shapes: a pool, a burst of thorns and a thrown blade, plus two
 * icons. The three Sketch functions bundle a name, a table of states, a drawing function and the
 * corners of a box. The drawing functions keep nothing between calls: they turn the progress u,
 * and for the blade a look number, into shapes on the builder. Later shapes cover earlier ones, so
 * the order of the calls decides what shows.
 */
#include "game/art/shadow_binding_art.h"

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
constexpr Color kInk = Color::Hex(0x140B22);
constexpr Color kViolet = Color::Hex(0x8B4DFF);
constexpr Color kRim = Color::Hex(0xC9A6FF);

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// u enters only through sines of a full turn and Fract, so the picture at u = 1 meets the one at u
// = 0 and the loop has no jump.
void Pool(MeshBuilder& b, float u) {
  // The pool lies on the street; its edge ripples a little as it crawls.
  const float wobble = 0.02f * std::sin(u * 2 * kPi);
  // The squash to 0.20 to 0.24 of the height makes round shapes lie flat. It ends at Pop, so the
  // tendrils keep their own proportions.
  b.Push();
  b.Scale(1, 0.22f + wobble);
  EffectPainter::GradientRing(b, {0, 0}, 0.0f, 0.62f, kInk.WithAlpha(0.9f), kInk.WithAlpha(0), 40);
  b.SetColor(kInk.WithAlpha(0.92f));
  b.Ellipse({0, 0}, 0.5f, 0.5f, 40);
  b.SetColor(kViolet.WithAlpha(0.5f));
  b.Ring({0, 0}, 0.46f, 0.5f, 40);
  b.Pop();
  // Tendrils reaching ahead of the far end.
  for (int i = 0; i < 3; ++i) {
    // The phases are a third of a cycle apart, so the three tips do not stretch out together.
    float phase = EffectPainter::Fract(u + i / 3.0f);
    float y = 0.02f + 0.04f * static_cast<float>(i - 1);
    Vec2 from{0.42f, y};
    Vec2 to{0.5f + 0.08f * std::sin(phase * 2 * kPi), y + 0.03f * static_cast<float>(i - 1)};
    EffectPainter::Streak(b, from, to, 0.05f, kInk.WithAlpha(0.9f), kViolet.WithAlpha(0.3f));
  }
}

// The base stays on y = 0 and only the tip moves with h, so a caller that scales h makes the thorn
// grow out of the ground. The rim line uses fractions of h and w and follows along.
void Thorn(MeshBuilder& b, float x, float h, float w, float lean) {
  std::vector<Point> pts = {{x - w, 0}, {x + w, 0}, {x + lean, h}};
  ShapeKit::OutlinedPolygon(b, pts, kInk, kViolet, 0.05f);
  b.SetColor(kRim.WithAlpha(0.7f));
  b.Line({x - w * 0.3f, h * 0.15f}, {x + lean * 0.9f, h * 0.9f}, 0.03f);
}

// The square root puts most of the growth at the start: u = 0.0625 already gives half height, and
// from u = 0.25 the clamp holds k at 1.
void Spike(MeshBuilder& b, float u) {
  // Up fast, then held (the last spike's end takes them all down together).
  const float k = std::sqrt(Clamp01(u / 0.25f));
  b.SetColor(kInk.WithAlpha(0.85f));
  b.Ellipse({0, 0.02f}, 0.55f, 0.1f, 24);
  Thorn(b, -0.28f, 0.9f * k, 0.12f, -0.12f);
  Thorn(b, 0.3f, 1.0f * k, 0.12f, 0.14f);
  Thorn(b, 0.0f, 1.7f * k, 0.18f, 0.04f);
  if (u < 0.35f) {
    // Grit thrown up by the burst.
    for (int i = 0; i < 6; ++i) {
      float a = kPi * (0.15f + 0.7f * EffectPainter::Noise(i, 3));
      float r = 0.3f + 1.2f * u;
      // Alpha reaches zero just at u = 0.35, where the branch stops, so the grit fades out instead
      // of vanishing at once.
      b.SetColor(kViolet.WithAlpha(0.8f * (1 - u / 0.35f)));
      b.Circle({std::cos(a) * r, std::sin(a) * r * 0.8f}, 0.05f);
    }
  }
}

void KunaiShape(MeshBuilder& b, Color blade, Color rim) {
  // Along +x, point at +x; 0.9 long.
  std::vector<Point> pts = {{-0.15f, 0.09f}, {0.45f, 0}, {-0.15f, -0.09f}};
  ShapeKit::OutlinedPolygon(b, pts, blade, rim, 0.04f);
  b.SetColor(rim);
  b.Line({-0.42f, 0}, {-0.15f, 0}, 0.06f);
  b.Ring({-0.5f, 0}, 0.05f, 0.09f, 16);
}

// Look 0 is the flight, 1 the blade in the street, and any other value the explosion. The flight
// does not use u, so it is one still picture.
void Kunai(MeshBuilder& b, int look, float u) {
  if (look == 0) {
    b.Push();
    b.Rotate(-50);
    EffectPainter::Streak(b, {-0.4f, 0}, {-1.6f, 0}, 0.22f, kViolet.WithAlpha(0.6f),
                          kViolet.WithAlpha(0));
    EffectPainter::Glow(b, {0, 0}, 0.5f, kViolet.WithAlpha(0.5f));
    KunaiShape(b, kInk, kRim);
    b.Pop();
    return;
  }
  if (look == 1) {
    const float pulse = 0.5f + 0.5f * std::sin(u * 2 * kPi);
    b.Push();
    b.Scale(1, 0.25f);
    EffectPainter::GradientRing(b, {0, 0}, 0.6f, 1.15f, kViolet.WithAlpha(0.55f + 0.3f * pulse),
                                kViolet.WithAlpha(0), 40);
    b.SetColor(kInk.WithAlpha(0.85f));
    b.Ellipse({0, 0}, 1.0f, 1.0f, 40);
    b.Pop();
    // Drawn after Pop, outside the flattening, so these marks stand upright; they rise and
    // brighten with the same pulse as the ring.
    for (int i = 0; i < 5; ++i) {
      float x = -0.9f + 0.45f * static_cast<float>(i);
      b.SetColor(kRim.WithAlpha(0.4f + 0.5f * pulse));
      b.Line({x, 0.02f}, {x + 0.08f, 0.3f + 0.15f * pulse}, 0.04f);
    }
    b.Push();
    // With the tilt of 70 degrees the point ends near y = 0.3 - 0.45 * sin 70, about -0.12, inside
    // the dark patch, so the blade looks stuck in.
    b.Translate(0, 0.3f);
    b.Rotate(-70);
    KunaiShape(b, kInk, kRim);
    b.Pop();
    return;
  }
  // The explosion: a dark sphere that swells and breaks into shards.
  const float r = 0.3f + 1.3f * std::sqrt(u);
  // Full strength up to u = 0.6, then linear to zero: u = 0.8 gives 0.5.
  const float fade = u < 0.6f ? 1 : 1 - (u - 0.6f) / 0.4f;
  EffectPainter::Glow(b, {0, 0.6f}, r * 1.3f, kViolet.WithAlpha(0.6f * fade));
  b.SetColor(kInk.WithAlpha(0.9f * fade));
  b.Circle({0, 0.6f}, r * 0.8f, 40);
  b.SetColor(kRim.WithAlpha(fade));
  b.Ring({0, 0.6f}, r * 0.8f, r * 0.8f + 0.06f, 40);
  for (int i = 0; i < 10; ++i) {
    // The angle does not depend on u, so a shard flies straight out as r grows.
    float a = 2 * kPi * EffectPainter::Noise(i, 9);
    Vec2 d{std::cos(a), std::sin(a)};
    Vec2 c = Vec2{0, 0.6f} + d * (r * 1.1f);
    EffectPainter::Streak(b, c, c + d * 0.4f, 0.12f, kInk.WithAlpha(fade), kViolet.WithAlpha(0));
  }
}

}  // namespace

Sketch ShadowPoolSketch() {
  return {"ShadowPool", {{"Shadow", 0.8f, true}}, [](MeshBuilder& b, int, float u) { Pool(b, u); },
          {-0.7f, -0.2f}, {0.7f, 0.2f}};
}

Sketch ShadowSpikeSketch() {
  return {"ShadowSpike", {{"Spike", 0.42f, false}},
          [](MeshBuilder& b, int, float u) { Spike(b, u); }, {-0.7f, -0.1f}, {0.7f, 1.8f}};
}

// The order of the states matches the look numbers that Kunai tests, so a new state or a
// reordering needs a change there too.
Sketch ShadowKunaiSketch() {
  return {"ShadowKunai",
          {{"Fly", 0.3f, true}, {"OnGround", 0.6f, true}, {"Explosion", 0.5f, false}},
          Kunai, {-1.7f, -0.9f}, {1.7f, 2.1f}};
}

Sprite ShadowBindingIcon() {
  return SketchIcon(
      [](MeshBuilder& b, Color main, Color accent) {
        b.SetColor(accent);
        b.Ellipse({0, -0.3f}, 0.46f, 0.09f, 24);
        b.SetColor(main);
        for (float x : {-0.26f, 0.02f, 0.3f}) {
          // The exact comparison works because x comes from the same literal in the list above;
          // change both together, or the middle thorn shrinks to 0.4.
          float h = x == 0.02f ? 0.62f : 0.4f;
          b.Triangle({x - 0.09f, -0.28f}, {x + 0.09f, -0.28f}, {x + 0.03f, -0.28f + h});
        }
      },
      kViolet);
}

Sprite ShadowKunaiIcon() {
  return SketchIcon(
      [](MeshBuilder& b, Color main, Color accent) {
        b.Push();
        b.Translate(0.05f, 0.05f);
        b.Rotate(-45);
        b.SetColor(main);
        b.Triangle({-0.1f, 0.11f}, {0.42f, 0}, {-0.1f, -0.11f});
        b.Line({-0.4f, 0}, {-0.1f, 0}, 0.07f);
        b.SetColor(accent);
        b.Ring({-0.46f, 0}, 0.04f, 0.08f, 16);
        b.Pop();
        b.SetColor(accent);
        b.Ellipse({0.2f, -0.38f}, 0.3f, 0.07f, 20);
      },
      kViolet);
}

}  // namespace dash::game::art
