/*
 * Draws the button glyphs of the five wood techniques as simple shapes. Each drawing function
 * receives a mesh builder and a set of inks, and picks inks by role rather than by colour. The
 * icon functions at the end pair a drawing with two colours and leave the making of the sprite to
 * MakeTechniqueGlyph.
 */
#include "game/art/wood_technique_icons.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "game/art/technique_icons.h"

namespace dash::game::art {
namespace {

constexpr Color kWood = Color::Hex(0x8A5A2B);
constexpr Color kGreen = Color::Hex(0x7BD36A);
constexpr Color kPink = Color::Hex(0xF4A6C6);

// The stakes, trunks, arches and tree all have their feet at this line's y of -0.36, so moving it
// means moving them too.
void Ground(MeshBuilder& b, const GlyphInks& k) {
  b.SetColor(k.accent);
  b.Line({-0.5f, -0.36f}, {0.5f, -0.36f}, 0.07f);
}

void Spikes(MeshBuilder& b, const GlyphInks& k) {
  Ground(b, k);
  for (int i = 0; i < 3; ++i) {
    const float x = -0.3f + 0.3f * static_cast<float>(i);
    // The stakes grow toward the right, 0.45, 0.6 and 0.75, which adds to the forward lean.
    const float h = 0.45f + 0.15f * static_cast<float>(i);
    b.Push();
    b.Translate(x, -0.36f);
    b.Rotate(-20);
    b.SetColor(k.main);
    const Point stake[] = {{-0.08f, 0}, {0.08f, 0}, {0.06f, h * 0.8f}, {0, h}, {-0.06f, h * 0.8f}};
    b.ConvexPolygon(stake);
    b.SetColor(k.shade);
    b.Line({-0.02f, 0.05f}, {-0.02f, h * 0.6f}, 0.025f);
    b.Pop();
  }
  b.SetColor(k.spark);
  b.Circle({0.42f, 0.3f}, 0.04f);
}

void Pillars(MeshBuilder& b, const GlyphInks& k) {
  Ground(b, k);
  for (float x : {-0.2f, 0.22f}) {
    const float top = x < 0 ? 0.2f : 0.42f;
    b.SetColor(k.main);
    // The rectangle takes a height, not a top edge, so the 0.36 below zero is added: 0.56 for the
    // left trunk and 0.78 for the right.
    b.Rectangle(x - 0.13f, -0.36f, 0.26f, top + 0.36f);
    b.SetColor(k.shade);
    for (float y = -0.2f; y < top; y += 0.18f) b.Line({x - 0.11f, y}, {x + 0.11f, y + 0.03f}, 0.025f);
    b.SetColor(k.spark);
    b.Triangle({x - 0.13f, top}, {x, top}, {x - 0.07f, top + 0.12f});
    b.Triangle({x, top}, {x + 0.13f, top}, {x + 0.07f, top + 0.09f});
  }
}

void Dome(MeshBuilder& b, const GlyphInks& k) {
  Ground(b, k);
  for (int side = -1; side <= 1; side += 2) {
    std::vector<Point> arc;
    for (int s = 0; s <= 10; ++s) {
      // Each arc stops at 0.42 of a half turn, about 76 degrees, which leaves its tip 0.11 from
      // the middle and a gap between the two sides.
      const float ang = std::numbers::pi_v<float> * 0.42f * static_cast<float>(s) / 10;
      arc.push_back({side * 0.44f * std::cos(ang), -0.36f + 0.7f * std::sin(ang)});
    }
    b.SetColor(k.main);
    b.Polyline(arc, 0.1f);
  }
  // The small figure kept safe inside.
  b.SetColor(k.accent);
  b.Circle({0, -0.02f}, 0.08f);
  b.Capsule({0, -0.1f}, {0, -0.32f}, 0.06f);
}

void Tree(MeshBuilder& b, const GlyphInks& k) {
  Ground(b, k);
  b.SetColor(k.main);
  b.Capsule({0, -0.36f}, {0, 0.02f}, 0.07f, 0.05f);
  b.Capsule({0, -0.02f}, {-0.18f, 0.14f}, 0.04f);
  b.Capsule({0, -0.02f}, {0.2f, 0.12f}, 0.04f);
  b.SetColor(k.accent);
  b.Ellipse({0, 0.22f}, 0.36f, 0.2f);
  b.SetColor(k.spark);
  // Two bars crossing at (0.39, -0.17) make the plus; their offsets must change together to keep
  // it centred.
  b.Rectangle(0.3f, -0.2f, 0.18f, 0.06f);
  b.Rectangle(0.36f, -0.26f, 0.06f, 0.18f);
}

void Roots(MeshBuilder& b, const GlyphInks& k) {
  b.SetColor(k.accent);
  b.Ellipse({0, -0.3f}, 0.42f, 0.1f);
  b.SetColor(k.main);
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 2; ++i) {
      const float x = side * (0.1f + 0.16f * static_cast<float>(i));
      // The outer root of each side is 0.1 shorter, and both lean outward.
      b.Line({x, -0.3f}, {x + side * 0.12f, 0.28f - 0.1f * static_cast<float>(i)}, 0.07f);
    }
  }
  b.SetColor(k.spark);
  b.Ellipse({-0.05f, 0.38f}, 0.07f, 0.035f);
  b.Ellipse({0.12f, 0.2f}, 0.07f, 0.035f);
}

}  // namespace

Sprite WoodSpikesIcon() { return MakeTechniqueGlyph(Spikes, kWood, kGreen); }
Sprite WoodPillarsIcon() { return MakeTechniqueGlyph(Pillars, kWood, kGreen); }
Sprite WoodDomeIcon() { return MakeTechniqueGlyph(Dome, kWood, kGreen); }
Sprite BlossomTreeIcon() { return MakeTechniqueGlyph(Tree, kPink, kGreen); }
// The colours are swapped against the tree's, so green comes first here.
Sprite HealingRootsIcon() { return MakeTechniqueGlyph(Roots, kGreen, kPink); }

}  // namespace dash::game::art
