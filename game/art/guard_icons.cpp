/*
 * Supplies the button symbols for guard techniques. Each glyph has a small drawing function that
 * works in coordinates of about -0.5 to 0.5 and takes its colours from the inks passed in.
 * GuardIcon turns these functions into sprites on its first call, keeps them in a static array and
 * afterwards just looks them up by enum value.
 */
#include "game/art/guard_icons.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/mesh_builder.h"
#include "game/art/technique_icons.h"

namespace dash::game::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
using K = GlyphInks;

// Draws a bolt as three joined strokes, bending at 35% and 65% of the width. The first bend is
// moved by lift from the start height and the second by -lift from the end height: from (-0.26,
// 0.04) to (-0.5, 0.22) with lift 0.08 the bends lie at heights 0.12 and 0.14. Downward bolts need
// a negative lift to mirror this shape.
void Zigzag(MeshBuilder& b, Vec2 from, Vec2 to, float lift, Color c) {
  const Vec2 mid1{from.x + (to.x - from.x) * 0.35f, from.y + lift};
  const Vec2 mid2{from.x + (to.x - from.x) * 0.65f, to.y - lift};
  b.SetColor(c);
  b.Capsule(from, mid1, 0.035f, 6);
  b.Capsule(mid1, mid2, 0.035f, 6);
  b.Capsule(mid2, to, 0.035f, 6);
}

void TenrixEye(MeshBuilder& b, const K& k) {
  b.SetColor(k.accent);
  for (int i = -1; i <= 1; ++i) {
    const float y = 0.16f * static_cast<float>(i);
    b.Capsule({-0.48f, y}, {-0.24f, y * 0.6f}, 0.028f, 6);
  }
  b.SetColor(k.main);
  b.Ellipse({0.1f, 0}, 0.34f, 0.2f, 28);
  b.SetColor(k.shade);
  b.Circle({0.1f, 0}, 0.13f, 20);
  b.SetColor(k.spark);
  b.Circle({0.1f, 0}, 0.06f, 12);
}

void SkarnGuard(MeshBuilder& b, const K& k) {
  b.SetColor(k.main);
  b.Ring({0, 0}, 0.2f, 0.28f, 28);
  Zigzag(b, {-0.26f, 0.04f}, {-0.5f, 0.22f}, 0.08f, k.accent);
  Zigzag(b, {-0.26f, -0.04f}, {-0.5f, -0.22f}, -0.08f, k.accent);
  Zigzag(b, {0.26f, 0.04f}, {0.5f, 0.22f}, 0.08f, k.accent);
  Zigzag(b, {0.26f, -0.04f}, {0.5f, -0.22f}, -0.08f, k.accent);
  b.SetColor(k.spark);
  b.Circle({0, 0}, 0.1f, 16);
}

void FreezeBeam(MeshBuilder& b, const K& k) {
  b.SetColor(k.accent);
  b.Rectangle(-0.5f, -0.07f, 1.0f, 0.14f);
  b.SetColor(k.main);
  b.Rectangle(-0.5f, -0.03f, 1.0f, 0.06f);
  b.SetColor(k.spark);
  for (int i = 0; i < 3; ++i) {
    // Strokes at 0, 60 and 120 degrees run right through the centre, so three of them give the
    // crystal six arms.
    const float a = kPi / 3 * static_cast<float>(i);
    const Vec2 d{0.26f * std::cos(a), 0.26f * std::sin(a)};
    b.Capsule({0.1f - d.x, -d.y}, {0.1f + d.x, d.y}, 0.035f, 6);
  }
}

void Guardian(MeshBuilder& b, const K& k) {
  // The shoulders come first because the head overlaps them, from -0.16 up past their top edge at
  // -0.12.
  b.SetColor(k.shade);
  b.RoundedRectangle(-0.44f, -0.46f, 0.88f, 0.34f, 0.12f);
  b.SetColor(k.main);
  b.RoundedRectangle(-0.2f, -0.16f, 0.4f, 0.5f, 0.12f);
  b.Triangle({-0.2f, 0.26f}, {0.2f, 0.26f}, {0, 0.48f});
  b.SetColor(k.spark);
  b.Rectangle(-0.13f, 0.06f, 0.1f, 0.05f);
  b.Rectangle(0.03f, 0.06f, 0.1f, 0.05f);
}

void GuardianStrike(MeshBuilder& b, const K& k) {
  b.SetColor(k.accent);
  b.Rectangle(-0.46f, -0.4f, 0.06f, 0.8f);
  b.Rectangle(0.4f, -0.4f, 0.06f, 0.8f);
  b.Rectangle(-0.46f, 0.34f, 0.92f, 0.06f);
  b.Rectangle(-0.46f, -0.4f, 0.92f, 0.06f);
  b.SetColor(k.main);
  b.RoundedRectangle(-0.06f, -0.16f, 0.34f, 0.32f, 0.1f);
  b.Capsule({-0.3f, 0}, {0, 0}, 0.09f, 8);
  b.SetColor(k.spark);
  b.Capsule({0.3f, 0.12f}, {0.38f, 0.2f}, 0.025f, 6);
  b.Capsule({0.3f, -0.12f}, {0.38f, -0.2f}, 0.025f, 6);
}

void StoneShard(MeshBuilder& b, const K& k) {
  b.SetColor(k.accent);
  for (int i = -1; i <= 1; ++i) {
    const float y = 0.12f * static_cast<float>(i);
    b.Capsule({-0.48f, y}, {-0.16f, y}, 0.025f, 6);
  }
  b.SetColor(k.main);
  b.Triangle({-0.1f, 0.02f}, {0.46f, 0.06f}, {0.1f, 0.26f});
  b.Triangle({-0.1f, 0.02f}, {0.46f, 0.06f}, {0.06f, -0.22f});
  b.SetColor(k.shade);
  // The shaded facet shares the tip and lower corner of the triangle beneath but starts further
  // forward, which leaves a lit strip at the back.
  b.Triangle({0.02f, 0.02f}, {0.46f, 0.06f}, {0.06f, -0.22f});
}

void AmberRing(MeshBuilder& b, const K& k) {
  b.SetColor(k.accent);
  for (int i = -1; i <= 1; ++i) {
    const float y = 0.14f * static_cast<float>(i);
    // The inner ends sit at half the outer height, so the rays fan outward, and they stop just
    // short of the ring's outer radius of 0.26.
    b.Capsule({-0.5f, y}, {-0.3f, y * 0.5f}, 0.03f, 6);
    b.Capsule({0.3f, y * 0.5f}, {0.5f, y}, 0.03f, 6);
  }
  b.SetColor(k.main);
  b.Ring({0, 0}, 0.16f, 0.26f, 28);
  b.SetColor(k.spark);
  b.Circle({0, 0}, 0.09f, 14);
}

}  // namespace

Sprite GuardIcon(GuardGlyph glyph) {
  // Entries must stay in the order of GuardGlyph, since the enum value is the index. A missing
  // entry would still compile and leave a default Sprite at the end.
  static const std::array<Sprite, static_cast<size_t>(GuardGlyph::kCount)> icons = {
      MakeTechniqueGlyph(TenrixEye, Color::Hex(0xFFD27A), Color::Hex(0xFFFFFF)),
      MakeTechniqueGlyph(SkarnGuard, Color::Hex(0xE0CCFF), Color::Hex(0xFFFFFF)),
      MakeTechniqueGlyph(FreezeBeam, Color::Hex(0xA8E8FF), Color::Hex(0xFFFFFF)),
      MakeTechniqueGlyph(Guardian, Color::Hex(0xC8D8B0), Color::Hex(0xFFE070)),
      MakeTechniqueGlyph(GuardianStrike, Color::Hex(0xC8D8B0), Color::Hex(0xFFE070)),
      MakeTechniqueGlyph(StoneShard, Color::Hex(0xE8C89A), Color::Hex(0xFFFFFF)),
      MakeTechniqueGlyph(AmberRing, Color::Hex(0xE8C89A), Color::Hex(0xFFFFFF)),
  };
  auto i = static_cast<size_t>(glyph);
  // kCount or a value outside the enum's range falls back to the first icon instead of reading
  // past the array.
  return i < icons.size() ? icons[i] : icons[0];
}

}  // namespace dash::game::art
