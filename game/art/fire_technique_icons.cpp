/*
 * Draws five button glyphs from simple shapes, in a space of about half a unit either side of the
 * origin. Each public function hands a drawing function and two colours to MakeTechniqueGlyph; the
 * drawing functions take their inks from GlyphInks and name no colour themselves. Later shapes
 * cover earlier ones.
 */
#include "game/art/fire_technique_icons.h"

#include "engine/render/mesh_builder.h"
#include "game/art/technique_icons.h"

namespace dash::game::art {
namespace {

constexpr Color kFire = Color::Hex(0xFF7A2E);
constexpr Color kGold = Color::Hex(0xFFE08A);
constexpr Color kRift = Color::Hex(0xB68CFF);
constexpr Color kRiftCore = Color::Hex(0xF2E6FF);

// A fire ball at `c` flying toward +x with its flame trailing back.
void Ball(MeshBuilder& b, const GlyphInks& k, Point c, float r) {
  // The tail goes in first so that the round body hides its wide end; for r = 0.14 its tip lies
  // 0.364 behind the centre.
  b.SetColor(k.main);
  b.Triangle({c.x, c.y + r}, {c.x - r * 2.6f, c.y + r * 0.2f}, {c.x, c.y - r});
  b.Circle(c, r);
  b.SetColor(k.spark);
  b.Circle({c.x + r * 0.2f, c.y}, r * 0.55f);
}

void FireBalls(MeshBuilder& b, const GlyphInks& k) {
  Ball(b, k, {0.32f, 0.3f}, 0.12f);
  Ball(b, k, {0.4f, 0.0f}, 0.14f);
  Ball(b, k, {0.32f, -0.3f}, 0.12f);
  b.SetColor(k.accent);
  b.Circle({-0.32f, 0}, 0.16f);
  b.Capsule({-0.32f, 0}, {-0.05f, 0}, 0.07f);
}

void Palm(MeshBuilder& b, const GlyphInks& k, Point at) {
  // Leaves the accent ink set, so a caller has to choose its own colour again before drawing on.
  b.SetColor(k.accent);
  b.Ellipse(at, 0.12f, 0.17f);
  for (int i = 0; i < 4; ++i) {
    const float y = at.y + 0.12f - 0.08f * static_cast<float>(i);
    b.Capsule({at.x, y}, {at.x + 0.05f, y + 0.04f}, 0.03f);
  }
}

void Blast(MeshBuilder& b, const GlyphInks& k) {
  Palm(b, k, {-0.36f, 0});
  b.SetColor(k.main);
  // Two mirrored triangles share the far edge but start 0.16 apart at the palm, which gives the
  // cone a broad root.
  b.Triangle({-0.22f, 0.08f}, {0.5f, 0.38f}, {0.5f, -0.38f});
  b.Triangle({-0.22f, -0.08f}, {0.5f, 0.38f}, {0.5f, -0.38f});
  b.SetColor(k.spark);
  b.Triangle({-0.2f, 0.03f}, {0.38f, 0.18f}, {0.38f, -0.18f});
}

void Field(MeshBuilder& b, const GlyphInks& k) {
  const float xs[] = {-0.1f, 0.12f, 0.34f};
  const float hs[] = {0.55f, 0.75f, 0.55f};
  for (int i = 0; i < 3; ++i) {
    const float x = xs[i], h = hs[i];
    b.SetColor(k.main);
    // Base, shoulders at half height and tip, kept convex for ConvexPolygon. A foot is 0.22 wide,
    // the same as the spacing in xs, so the three flames just touch.
    const Point flame[] = {{x - 0.11f, -0.36f},
                           {x + 0.11f, -0.36f},
                           {x + 0.09f, -0.36f + h * 0.5f},
                           {x, -0.36f + h},
                           {x - 0.09f, -0.36f + h * 0.5f}};
    b.ConvexPolygon(flame);
    b.SetColor(k.spark);
    b.Triangle({x - 0.05f, -0.36f}, {x + 0.05f, -0.36f}, {x, -0.36f + h * 0.55f});
  }
  b.SetColor(k.accent);
  b.Line({-0.25f, -0.38f}, {0.5f, -0.38f}, 0.06f);
  Palm(b, k, {-0.4f, 0.05f});
}

void Rift(MeshBuilder& b, const GlyphInks& k) {
  b.SetColor(k.main);
  // The two sides differ, which makes the tear look ragged, yet the outline still bends the same
  // way at every corner, as a convex polygon must.
  const Point tear[] = {{0, 0.48f},  {0.14f, 0.12f},  {0.1f, -0.2f},
                        {0, -0.48f}, {-0.12f, -0.1f}, {-0.1f, 0.2f}};
  b.ConvexPolygon(tear);
  b.SetColor(k.spark);
  b.Ellipse({0, 0}, 0.05f, 0.3f);
  b.SetColor(k.accent);
  b.Line({0.24f, 0}, {0.46f, 0}, 0.06f);
  b.Triangle({0.5f, 0}, {0.4f, 0.08f}, {0.4f, -0.08f});
  b.Line({-0.24f, 0}, {-0.46f, 0}, 0.06f);
  b.Triangle({-0.5f, 0}, {-0.4f, 0.08f}, {-0.4f, -0.08f});
}

void SlowKunai(MeshBuilder& b, const GlyphInks& k) {
  // The hourglass behind.
  b.SetColor(k.accent);
  // The two bulbs meet at (-0.2, 0.02), and the kunai drawn afterwards passes over them.
  b.Triangle({-0.42f, 0.42f}, {0.02f, 0.42f}, {-0.2f, 0.02f});
  b.Triangle({-0.42f, -0.38f}, {0.02f, -0.38f}, {-0.2f, 0.02f});
  b.Line({-0.46f, 0.44f}, {0.06f, 0.44f}, 0.05f);
  b.Line({-0.46f, -0.4f}, {0.06f, -0.4f}, 0.05f);
  // The kunai, point to the right, with streaks.
  b.SetColor(k.main);
  b.Triangle({-0.05f, 0}, {0.2f, 0.14f}, {0.5f, 0});
  b.Triangle({-0.05f, 0}, {0.2f, -0.14f}, {0.5f, 0});
  b.Capsule({-0.3f, 0}, {-0.05f, 0}, 0.04f);
  b.SetColor(k.spark);
  b.Arc({-0.36f, 0}, 0.04f, 0.08f, 0, 360);
  b.Line({-0.5f, 0.2f}, {-0.12f, 0.2f}, 0.03f);
  b.Line({-0.5f, -0.2f}, {-0.12f, -0.2f}, 0.03f);
}

}  // namespace

Sprite FireBallsIcon() { return MakeTechniqueGlyph(FireBalls, kFire, kGold); }
Sprite FireBlastIcon() { return MakeTechniqueGlyph(Blast, kFire, kGold); }
Sprite FireFieldIcon() { return MakeTechniqueGlyph(Field, kFire, kGold); }
Sprite RiftraIcon() { return MakeTechniqueGlyph(Rift, kRift, kRiftCore); }
Sprite SlowKunaiIcon() { return MakeTechniqueGlyph(SlowKunai, kRift, kRiftCore); }

}  // namespace dash::game::art
