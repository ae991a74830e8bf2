/*
 * Draws the small button symbols and keeps them for reuse. Each symbol is a function that lays
 * shapes into a mesh builder within roughly half a unit of the origin, taking its colours from the
 * inks it is handed. SummonIcon passes these functions, with two colours each, to
 * MakeTechniqueGlyph once and from then on hands out sprites from the resulting array. Later
 * shapes cover earlier ones, so the order of calls inside a symbol matters.
 */
#include "game/art/summon_icons.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/mesh_builder.h"
#include "game/art/shape_kit.h"
#include "game/art/technique_icons.h"

namespace dash::game::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
using K = GlyphInks;

void Figure(MeshBuilder& b, float x, Color col) {
  b.SetColor(col);
  b.Circle({x + 0.08f, 0.3f}, 0.1f, 16);
  b.Capsule({x + 0.04f, 0.16f}, {x - 0.04f, -0.08f}, 0.07f, 8);
  b.Capsule({x - 0.04f, -0.08f}, {x + 0.12f, -0.4f}, 0.045f, 8);
  b.Capsule({x - 0.04f, -0.08f}, {x - 0.2f, -0.38f}, 0.045f, 8);
  b.Capsule({x + 0.04f, 0.12f}, {x + 0.24f, 0.02f}, 0.04f, 8);
  b.Capsule({x + 0.02f, 0.12f}, {x - 0.16f, 0.0f}, 0.04f, 8);
}

// Faintest and rearmost first, so the solid figure ends up on top, leading to the right.
void Clone(MeshBuilder& b, const K& k) {
  Figure(b, -0.32f, k.accent.WithAlpha(0.45f));
  Figure(b, -0.14f, k.accent.WithAlpha(0.75f));
  Figure(b, 0.12f, k.main);
}

void Beast(MeshBuilder& b, const K& k) {
  b.SetColor(k.main);
  b.Ellipse({-0.1f, 0.02f}, 0.3f, 0.22f, 24);
  b.Triangle({-0.3f, 0.12f}, {-0.22f, 0.42f}, {-0.1f, 0.18f});
  b.Triangle({-0.08f, 0.18f}, {0.02f, 0.44f}, {0.08f, 0.16f});
  b.Triangle({0.1f, 0.1f}, {0.46f, 0.12f}, {0.14f, -0.04f});
  b.Triangle({0.1f, -0.06f}, {0.42f, -0.22f}, {0.08f, -0.16f});
  b.SetColor(k.spark);
  b.Circle({0.04f, 0.06f}, 0.05f, 12);
}

// Three arms start 120 degrees apart and span 140, so each overlaps the next by 20. Every size
// scales with r, which lets the same ball serve at 0.3 and at 0.16.
void Ball(MeshBuilder& b, const K& k, Vec2 c, float r) {
  for (int arm = 0; arm < 3; ++arm) {
    const float a = 120.0f * static_cast<float>(arm);
    ShapeKit::Crescent(b, c, r, a, a + 140, r * 0.4f, k.main, k.accent);
  }
  b.SetColor(k.spark);
  b.Circle(c, r * 0.35f, 16);
}

void VortelBall(MeshBuilder& b, const K& k) {
  b.SetColor(k.accent);
  for (int i = -1; i <= 1; ++i) {
    b.Capsule({-0.46f, 0.14f * static_cast<float>(i)}, {-0.12f, 0.14f * static_cast<float>(i)},
              0.03f, 8);
  }
  Ball(b, k, {0.12f, 0}, 0.3f);
}

// Each ripple has a smaller radius and a centre further back: the front edges (centre plus radius)
// lie at 0.2, -0.08 and -0.3.
void PushWave(MeshBuilder& b, const K& k) {
  ShapeKit::Crescent(b, {-0.3f, 0}, 0.5f, -60, 60, 0.16f, k.main, k.accent);
  ShapeKit::Crescent(b, {-0.5f, 0}, 0.42f, -55, 55, 0.08f, k.accent, k.accent);
  ShapeKit::Crescent(b, {-0.66f, 0}, 0.36f, -50, 50, 0.06f, k.shade, k.shade);
}

void VortelDef(MeshBuilder& b, const K& k) {
  b.SetColor(k.accent);
  b.Ring({0, 0}, 0.16f, 0.22f, 24);
  Ball(b, k, {-0.3f, 0}, 0.16f);
  Ball(b, k, {0.3f, 0}, 0.16f);
}

void Parry(MeshBuilder& b, const K& k) {
  b.SetColor(k.main);
  b.Push();
  b.Rotate(-45);
  b.Rectangle(-0.45f, -0.045f, 0.9f, 0.09f);
  b.Rectangle(-0.5f, -0.12f, 0.08f, 0.24f);
  // Ends the turn before the spark, whose rays are placed in unturned coordinates. Rotate takes
  // degrees, std::cos radians.
  b.Pop();
  b.SetColor(k.spark);
  for (int i = 0; i < 6; ++i) {
    const float a = kPi / 3 * static_cast<float>(i);
    b.Capsule({0.06f, 0.06f}, {0.06f + 0.22f * std::cos(a), 0.06f + 0.22f * std::sin(a)}, 0.025f,
              6);
  }
}

// Zigzags by putting the first kink 0.12 above the start and the second 0.12 below the end. From
// (-0.02, 0) to (-0.46, 0.2) the heights run 0, 0.12, 0.08, 0.2.
void Bolt(MeshBuilder& b, Vec2 from, Vec2 to, Color c) {
  const Vec2 mid1{from.x + (to.x - from.x) * 0.35f, from.y + 0.12f};
  const Vec2 mid2{from.x + (to.x - from.x) * 0.65f, to.y - 0.12f};
  b.SetColor(c);
  b.Capsule(from, mid1, 0.04f, 6);
  b.Capsule(mid1, mid2, 0.04f, 6);
  b.Capsule(mid2, to, 0.04f, 6);
}

void Lightning(MeshBuilder& b, const K& k) {
  Bolt(b, {-0.02f, 0}, {-0.46f, 0.2f}, k.accent);
  Bolt(b, {-0.02f, 0}, {-0.46f, -0.16f}, k.accent);
  b.SetColor(k.main);
  b.Circle({0.14f, 0}, 0.22f, 20);
  b.SetColor(k.spark);
  b.Circle({0.14f, 0}, 0.1f, 12);
}

void VeylBurst(MeshBuilder& b, const K& k) {
  Bolt(b, {-0.1f, 0.02f}, {-0.48f, 0.18f}, k.main);
  Bolt(b, {-0.1f, -0.02f}, {-0.48f, -0.2f}, k.accent);
  Bolt(b, {0.1f, 0.02f}, {0.48f, 0.2f}, k.main);
  Bolt(b, {0.1f, -0.02f}, {0.48f, -0.18f}, k.accent);
  // Drawn last to cover the bolts' inner ends, which start about 0.1 from the centre, inside this
  // disc of 0.13.
  b.SetColor(k.spark);
  b.Circle({0, 0}, 0.13f, 16);
}

void Gate(MeshBuilder& b, const K& k) {
  b.SetColor(k.main);
  b.Rectangle(-0.34f, -0.4f, 0.1f, 0.72f);
  b.Rectangle(0.24f, -0.4f, 0.1f, 0.72f);
  b.Rectangle(-0.44f, 0.3f, 0.88f, 0.1f);
  b.Rectangle(-0.38f, 0.16f, 0.76f, 0.06f);
  b.SetColor(k.spark);
  for (int i = -1; i <= 1; ++i) {
    b.Capsule({-0.16f, 0.12f * static_cast<float>(i) - 0.08f},
              {0.16f, 0.12f * static_cast<float>(i) - 0.08f}, 0.03f, 8);
  }
}

}  // namespace

Sprite SummonIcon(SummonGlyph glyph) {
  // Built on the first call. The order must match SummonGlyph, whose value is the index.
  static const std::array<Sprite, static_cast<size_t>(SummonGlyph::kCount)> icons = {
      MakeTechniqueGlyph(Clone, Color::Hex(0xA8DCFF), Color::Hex(0xFFFFFF)),
      MakeTechniqueGlyph(Beast, Color::Hex(0xD6B0FF), Color::Hex(0xFFE070)),
      MakeTechniqueGlyph(VortelBall, Color::Hex(0xB6F5D2), Color::Hex(0xFFFFFF)),
      MakeTechniqueGlyph(PushWave, Color::Hex(0xFFE49A), Color::Hex(0xFFFFFF)),
      MakeTechniqueGlyph(VortelDef, Color::Hex(0xB6F5D2), Color::Hex(0xFFFFFF)),
      MakeTechniqueGlyph(Parry, Color::Hex(0xD8E4F0), Color::Hex(0xFFE070)),
      MakeTechniqueGlyph(Lightning, Color::Hex(0xE0CCFF), Color::Hex(0xFFFFFF)),
      MakeTechniqueGlyph(VeylBurst, Color::Hex(0xE0CCFF), Color::Hex(0xFFFFFF)),
      MakeTechniqueGlyph(Gate, Color::Hex(0xFFB38A), Color::Hex(0xFFFFFF)),
  };
  auto i = static_cast<size_t>(glyph);
  // kCount and other values out of range get the first icon; a negative one turns huge as size_t
  // and fails the same test.
  return i < icons.size() ? icons[i] : icons[0];
}

}  // namespace dash::game::art
