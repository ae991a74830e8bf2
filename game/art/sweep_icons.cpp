/*
 * Builds the button symbols of the sweeps, combos and charges as vector meshes and hands them out
 * by glyph. The drawing functions lay their shapes back to front around the origin, in a box about
 * one unit wide. The first request runs them all through MakeTechniqueGlyph into a static table,
 * and later requests only read it. A drawing is run once for the shadow and once in colour, so it
 * must take its colours from the inks it is given.
 */
#include "game/art/sweep_icons.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/mesh_builder.h"
#include "game/art/shape_kit.h"
#include "game/art/technique_icons.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
using K = GlyphInks;

// Three level strokes, at y = -0.18, 0 and 0.18. The accent ink is still set on return, so a
// caller must pick its own colour before drawing on.
void Speed(MeshBuilder& b, const K& k, float x0, float x1) {
  b.SetColor(k.accent);
  for (int i = -1; i <= 1; ++i) b.Capsule({x0, 0.18f * i}, {x1, 0.18f * i}, 0.03f, 8);
}

void Palm(MeshBuilder& b, Vec2 c, float s, Color col) {
  b.SetColor(col);
  b.Ellipse(c, 0.16f * s, 0.19f * s, 16);
  for (int f = 0; f < 4; ++f) {
    // f - 1.5 spaces the fingers evenly about the centre: at s = 1 they stand at x = -0.12, -0.04,
    // 0.04 and 0.12. The middle two end higher than the outer two.
    const float x = c.x + (f - 1.5f) * 0.08f * s;
    b.Capsule({x, c.y + 0.1f * s}, {x, c.y + (f == 1 || f == 2 ? 0.36f : 0.3f) * s}, 0.035f * s, 8);
  }
  b.Capsule({c.x + 0.13f * s, c.y - 0.02f * s}, {c.x + 0.27f * s, c.y + 0.12f * s}, 0.035f * s, 8);
}

void Charge(MeshBuilder& b, const K& k) {
  Speed(b, k, -0.46f, -0.12f);
  b.SetColor(k.main);
  b.Triangle({0.42f, 0}, {-0.05f, 0.09f}, {-0.05f, -0.09f});
  b.Rectangle(-0.18f, -0.04f, 0.14f, 0.08f);
  ShapeKit::Crescent(b, {0.1f, 0}, 0.38f, -65, 65, 0.1f, k.spark, k.spark);
}

void Skarn(MeshBuilder& b, const K& k) {
  Speed(b, k, -0.46f, -0.2f);
  b.SetColor(k.main);
  const Point bolt[] = {{0.08f, 0.44f}, {-0.14f, 0.02f}, {0.02f, 0.02f}, {-0.08f, -0.44f},
                        {0.22f, 0.08f}, {0.06f, 0.08f},  {0.2f, 0.44f}};
  // The bolt's outline is concave, so it is filled triangle by triangle. Steps of two give 0-1-2,
  // 2-3-4 and 4-5-6, and the bound keeps i + 2 within the seven points.
  for (int i = 0; i + 2 < 7; i += 2) b.Triangle(bolt[i], bolt[i + 1], bolt[i + 2]);
  b.Triangle(bolt[0], bolt[2], bolt[6]);
  b.Triangle(bolt[2], bolt[4], bolt[5]);
}

void Whirlwind(MeshBuilder& b, const K& k) {
  for (int i = 0; i < 5; ++i) {
    const float x = -0.36f + 0.18f * static_cast<float>(i);
    b.SetColor(i % 2 ? k.accent : k.main);
    b.Push();
    b.Translate(x, 0);
    // Squeezing x turns the circle into an upright ellipse, a hoop seen nearly edge-on. Push and
    // Pop confine the squeeze to this ring; otherwise it would build up from hoop to hoop.
    b.Scale(0.3f, 1);
    b.Ring({0, 0}, 0.22f + 0.04f * static_cast<float>(i), 0.3f + 0.04f * static_cast<float>(i), 24);
    b.Pop();
  }
}

void PalmRing(MeshBuilder& b, const K& k) {
  b.SetColor(k.accent);
  b.Ring({0, 0}, 0.36f, 0.44f, 32);
  // Lowered by 0.06 because a hand reaches farther above its centre than below it.
  Palm(b, {0, -0.06f}, 1, k.main);
}

void PalmCombo(MeshBuilder& b, const K& k) {
  Palm(b, {-0.26f, -0.14f}, 0.7f, k.accent);
  Palm(b, {0.26f, -0.14f}, 0.7f, k.accent);
  Palm(b, {0, 0.0f}, 1.0f, k.main);
  b.SetColor(k.spark);
  b.Star({0.32f, 0.32f}, 5, 0.12f, 0.05f, 0);
}

void Barrage(MeshBuilder& b, const K& k) {
  b.SetColor(k.spark);
  b.Ring({-0.3f, 0}, 0.1f, 0.16f, 20);
  for (int i = -1; i <= 1; ++i) {
    const float a = 0.35f * static_cast<float>(i);
    const Vec2 d{std::cos(a), std::sin(a)};
    // Each dagger lies on a ray from (-0.1, 0), from 0.05 to 0.55 along it; the middle one, at
    // angle 0, ends at x = 0.45.
    const Vec2 from = Vec2{-0.1f, 0} + d * 0.05f, tip = Vec2{-0.1f, 0} + d * 0.55f;
    b.SetColor(k.accent);
    b.Capsule(from, from + d * 0.2f, 0.03f, 8);
    b.SetColor(k.main);
    const Vec2 n{-d.y, d.x};
    b.Triangle(tip, from + d * 0.25f + n * 0.06f, from + d * 0.25f - n * 0.06f);
  }
}

void Guard(MeshBuilder& b, const K& k) {
  b.SetColor(k.main);
  b.Ring({0, 0}, 0.18f, 0.26f, 28);
  b.SetColor(k.accent);
  for (float s : {-1.0f, 1.0f}) {
    b.Capsule({s * 0.3f, 0}, {s * 0.42f, 0}, 0.04f, 8);
    b.Triangle({s * 0.5f, 0}, {s * 0.38f, 0.1f}, {s * 0.38f, -0.1f});
  }
  b.SetColor(k.spark);
  b.Circle({0, 0}, 0.1f, 16);
}

void PalmBlast(MeshBuilder& b, const K& k) {
  Palm(b, {-0.22f, -0.04f}, 0.9f, k.main);
  b.SetColor(k.accent);
  b.Triangle({0.0f, 0}, {0.46f, 0.3f}, {0.46f, -0.3f});
  ShapeKit::Crescent(b, {0.1f, 0}, 0.36f, -50, 50, 0.08f, k.spark, k.spark);
}

void GiantHands(MeshBuilder& b, const K& k) {
  b.SetColor(k.accent);
  b.Rectangle(-0.45f, -0.42f, 0.9f, 0.06f);
  b.SetColor(k.main);
  b.Ellipse({0, 0.0f}, 0.26f, 0.2f, 20);
  b.Rectangle(-0.14f, 0.1f, 0.28f, 0.26f);
  for (int f = 0; f < 4; ++f) {
    const float x = -0.2f + 0.13f * static_cast<float>(f);
    b.Capsule({x, -0.05f}, {x * 1.1f, -0.3f}, 0.05f, 8);
  }
  b.SetColor(k.spark);
  for (float x : {-0.3f, 0.3f}) b.Capsule({x, 0.16f}, {x, 0.42f}, 0.025f, 8);
}

void BladeBox(MeshBuilder& b, const K& k) {
  b.SetColor(k.accent);
  b.Polyline(
      std::array<Point, 4>{Point{-0.38f, -0.38f}, {-0.38f, 0.38f}, {0.38f, 0.38f}, {0.38f, -0.38f}},
      0.05f, true);
  b.SetColor(k.main);
  for (float a : {45.0f, -45.0f}) {
    const Vec2 d{std::cos(a * kTau / 360), std::sin(a * kTau / 360)};
    const Vec2 n{-d.y, d.x};
    // The corners alternate between the blade's length and its width, which makes a slim diamond
    // through the centre.
    b.Quad(d * -0.34f, n * 0.06f, d * 0.34f, n * -0.06f);
  }
}

void SpinCharge(MeshBuilder& b, const K& k) {
  b.SetColor(k.main);
  Point prev{0, 0};
  for (int i = 1; i <= 40; ++i) {
    const float t = static_cast<float>(i) / 40;
    // The spiral makes 1.6 turns while its radius grows with t to 0.3, so it ends at 576 degrees,
    // the same direction as 216.
    const float a = kTau * 1.6f * t;
    const Point p{-0.1f + 0.3f * t * std::cos(a), 0.3f * t * std::sin(a)};
    b.Line(prev, p, 0.05f + 0.02f * t);
    prev = p;
  }
  b.SetColor(k.accent);
  b.Capsule({0.1f, -0.3f}, {0.34f, -0.3f}, 0.035f, 8);
  b.Triangle({0.46f, -0.3f}, {0.32f, -0.2f}, {0.32f, -0.4f});
}

}  // namespace

Sprite SweepIcon(SweepGlyph glyph) {
  // The entries are looked up by the enum's value, so their order must be that of SweepGlyph. A
  // new glyph needs its entry at the same position; an entry too many does not compile.
  static const std::array<Sprite, static_cast<size_t>(SweepGlyph::kCount)> icons = {
      MakeTechniqueGlyph(Charge, Color::Hex(0xBDEBFF), Color::Hex(0xFFFFFF)),
      MakeTechniqueGlyph(Skarn, Color::Hex(0xB9D8FF), Color::Hex(0xFFF6B0)),
      MakeTechniqueGlyph(Whirlwind, Color::Hex(0xC8FFD6), Color::Hex(0xFFFFFF)),
      MakeTechniqueGlyph(PalmRing, Color::Hex(0xFFE7A0), Color::Hex(0xFFFFFF)),
      MakeTechniqueGlyph(PalmCombo, Color::Hex(0xFFE29A), Color::Hex(0xFFB35C)),
      MakeTechniqueGlyph(Barrage, Color::Hex(0xFFC69A), Color::Hex(0xFFE0A0)),
      MakeTechniqueGlyph(Guard, Color::Hex(0xFFE7A0), Color::Hex(0xFFFFFF)),
      MakeTechniqueGlyph(PalmBlast, Color::Hex(0xBFE6FF), Color::Hex(0xFFFFFF)),
      MakeTechniqueGlyph(GiantHands, Color::Hex(0xE8D8BE), Color::Hex(0xFFFFFF)),
      MakeTechniqueGlyph(BladeBox, Color::Hex(0xC6DDF5), Color::Hex(0xFFFFFF)),
      MakeTechniqueGlyph(SpinCharge, Color::Hex(0xDCC4FF), Color::Hex(0xFFFFFF)),
  };
  auto i = static_cast<size_t>(glyph);
  // A value outside the table, kCount included, shows the first icon instead of reading past the
  // end.
  return i < icons.size() ? icons[i] : icons[0];
}

}  // namespace dash::game::art
