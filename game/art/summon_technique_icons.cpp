/*
 * Draws the glyphs of two summoning techniques from simple shapes about the origin and has
 * MakeTechniqueGlyph turn each, with its two colours, into a sprite.
 */
#include "game/art/summon_technique_icons.h"

#include "engine/render/mesh_builder.h"
#include "game/art/technique_icons.h"

namespace dash::game::art {
namespace {

constexpr Color kWood = Color::Hex(0x8A5A2B);
constexpr Color kWind = Color::Hex(0x9DF2DC);
constexpr Color kFire = Color::Hex(0xFF7A2E);
constexpr Color kGold = Color::Hex(0xFFE08A);

void Staffs(MeshBuilder& b, const GlyphInks& k) {
  b.SetColor(k.accent);
  // Start and sweep in degrees: the arcs cover 20 to 160 and 200 to 340, leaving gaps at the right
  // and left.
  b.Arc({0, 0}, 0.38f, 0.44f, 20, 140);
  b.Arc({0, 0}, 0.38f, 0.44f, 200, 140);
  for (float angle : {35.0f, -35.0f}) {
    b.Push();
    b.Rotate(angle);
    b.SetColor(k.main);
    b.Capsule({-0.46f, 0}, {0.46f, 0}, 0.06f);
    b.SetColor(k.spark);
    b.Rectangle(0.32f, -0.07f, 0.05f, 0.14f);
    b.Rectangle(-0.37f, -0.07f, 0.05f, 0.14f);
    b.Pop();
  }
}

void Fires(MeshBuilder& b, const GlyphInks& k) {
  const float xs[] = {-0.39f, -0.13f, 0.13f, 0.39f};
  const float hs[] = {0.45f, 0.7f, 0.7f, 0.45f};
  for (int i = 0; i < 4; ++i) {
    const float x = xs[i], h = hs[i];
    b.SetColor(k.main);
    // The corners go round the outline in order. At half height the shoulders stand 0.08 out,
    // where a straight edge to the tip would be at 0.05, so the flame bulges and stays convex.
    const Point flame[] = {{x - 0.1f, -0.36f}, {x + 0.1f, -0.36f}, {x + 0.08f, -0.36f + h * 0.5f},
                           {x, -0.36f + h}, {x - 0.08f, -0.36f + h * 0.5f}};
    b.ConvexPolygon(flame);
    b.SetColor(k.spark);
    b.Triangle({x - 0.045f, -0.36f}, {x + 0.045f, -0.36f}, {x, -0.36f + h * 0.55f});
  }
  b.SetColor(k.accent);
  // Drawn last, from -0.41 to -0.35, so it covers the flames' feet at -0.36.
  b.Line({-0.5f, -0.38f}, {0.5f, -0.38f}, 0.06f);
}

}  // namespace

Sprite SpinningStaffsIcon() { return MakeTechniqueGlyph(Staffs, kWood, kWind); }
Sprite FourFiresIcon() { return MakeTechniqueGlyph(Fires, kFire, kGold); }

}  // namespace dash::game::art
