/*
 * Paints four button glyphs from simple shapes, in a space about one unit across and centred on
 * the origin. Each painter receives a mesh builder and a set of inks and colours its shapes from
 * those inks alone; the public functions hand a painter and two colours to MakeTechniqueGlyph,
 * which returns the sprite. Later shapes cover earlier ones, so the order inside a painter
 * matters.
 */
#include "game/art/clone_technique_icons.h"

#include <cmath>
#include <array>
#include <numbers>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "game/art/technique_icons.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr Color kWater = Color::Hex(0x7FD4FF);
constexpr Color kSmoke = Color::Hex(0xE6E8EE);
constexpr Color kSnake = Color::Hex(0x7BD65A);
constexpr Color kFur = Color::Hex(0xC9C6D6);
constexpr Color kPink = Color::Hex(0xF2A0B0);
constexpr Color kViolet = Color::Hex(0xB08CFF);
constexpr Color kGold = Color::Hex(0xFFD36A);

void Clone(MeshBuilder& b, const GlyphInks& k) {
  // The water figure.
  b.SetColor(k.main);
  b.Circle({0.12f, 0.32f}, 0.13f);
  b.Capsule({0.12f, 0.16f}, {0.12f, -0.12f}, 0.12f);
  b.Line({0.06f, -0.16f}, {-0.05f, -0.46f}, 0.08f);
  b.Line({0.18f, -0.16f}, {0.3f, -0.46f}, 0.08f);
  b.Line({0.2f, 0.1f}, {0.42f, -0.02f}, 0.06f);
  b.SetColor(k.accent);
  // Three thin bars cross the torso at y = 0.12, -0.02 and -0.16, as ripples on the water.
  for (int i = 0; i < 3; ++i) {
    b.Ellipse({0.12f, 0.12f - 0.14f * static_cast<float>(i)}, 0.09f, 0.018f);
  }
  // The puff it came out of.
  b.SetColor(k.spark);
  // The puff comes last so that it overlaps the figure's left leg.
  for (const auto& [x, y, r] : {std::array<float, 3>{-0.3f, -0.2f, 0.16f},
                                std::array<float, 3>{-0.42f, 0.0f, 0.12f},
                                std::array<float, 3>{-0.22f, 0.04f, 0.13f},
                                std::array<float, 3>{-0.12f, -0.32f, 0.12f}}) {
    b.Circle({x, y}, r);
  }
}

void Snakes(MeshBuilder& b, const GlyphInks& k) {
  // One curve is mirrored by `side`. Its offset from the middle stays positive along the whole
  // body, from 0.12 at the base to about 0.24 at the head, so the two snakes do not cross.
  for (float side : {-1.0f, 1.0f}) {
    std::vector<Point> body;
    for (int i = 0; i <= 10; ++i) {
      const float f = static_cast<float>(i) / 10;
      body.push_back({side * (0.12f + 0.1f * std::sin(kTau * f * 0.9f) + 0.18f * f * f),
                      -0.42f + 0.78f * f});
    }
    b.SetColor(k.main);
    b.Polyline(body, 0.1f);
    const Point head = body.back();
    b.Ellipse({head.x + side * 0.06f, head.y}, 0.11f, 0.07f);
    b.SetColor(k.spark);
    b.Circle({head.x + side * 0.07f, head.y + 0.02f}, 0.025f);
  }
  b.SetColor(k.accent);
  // The ground bar is drawn over the bodies and hides their cut lower ends at y = -0.42.
  b.Line({-0.5f, -0.44f}, {0.5f, -0.44f}, 0.06f);
}

void Mouse(MeshBuilder& b, const GlyphInks& k) {
  b.SetColor(k.accent);
  for (int i = 0; i < 3; ++i) {
    // i - 1 centres the three speed lines on y = -0.02, giving -0.14, -0.02 and 0.10.
    const float y = -0.02f + 0.12f * static_cast<float>(i - 1);
    b.Line({-0.55f, y}, {-0.3f, y}, 0.04f);
  }
  b.SetColor(k.main);
  b.Ellipse({0, -0.05f}, 0.3f, 0.17f);
  const Point snout[] = {{0.2f, 0.08f}, {0.5f, -0.06f}, {0.2f, -0.18f}};
  b.ConvexPolygon(snout);
  b.Circle({0.16f, 0.18f}, 0.12f);
  b.SetColor(k.spark);
  // The smaller disc on the same centre leaves a ring 0.05 wide of the main ink, which reads as
  // the rim of the ear.
  b.Circle({0.16f, 0.18f}, 0.07f);
  b.Circle({0.5f, -0.06f}, 0.035f);
  b.SetColor(k.shade);
  b.Circle({0.31f, 0.0f}, 0.03f);
  std::vector<Point> tail;
  for (int i = 0; i <= 6; ++i) {
    const float f = static_cast<float>(i) / 6;
    // The sine makes one full turn, so the tail leaves the body and ends at the same height, y =
    // -0.05.
    tail.push_back({-0.28f - 0.22f * f, -0.05f + 0.1f * std::sin(kTau * f)});
  }
  b.SetColor(k.spark);
  b.Polyline(tail, 0.035f);
}

void Figure(MeshBuilder& b, const GlyphInks& k) {
  b.SetColor(k.main);
  b.Circle({-0.22f, 0.28f}, 0.13f);
  b.Capsule({-0.22f, 0.12f}, {-0.22f, -0.2f}, 0.16f);
  b.Line({-0.28f, -0.24f}, {-0.38f, -0.48f}, 0.09f);
  b.Line({-0.16f, -0.24f}, {-0.06f, -0.48f}, 0.09f);
  b.SetColor(k.spark);
  b.Triangle({-0.3f, 0.36f}, {-0.42f, 0.56f}, {-0.24f, 0.4f});
  b.Triangle({-0.14f, 0.36f}, {-0.02f, 0.56f}, {-0.2f, 0.4f});
  b.Line({-0.1f, 0.05f}, {0.12f, 0.0f}, 0.06f);
  b.SetColor(k.accent);
  // The zigzag is an open line that begins where the arm ends, at x = 0.12.
  const Point bolt[] = {{0.12f, 0.02f}, {0.26f, 0.1f}, {0.3f, -0.06f}, {0.42f, 0.04f},
                        {0.52f, -0.12f}};
  b.Polyline(bolt, 0.05f);
}

}  // namespace

Sprite WaterCloneIcon() { return MakeTechniqueGlyph(Clone, kWater, kSmoke); }
Sprite SnakePairIcon() { return MakeTechniqueGlyph(Snakes, kSnake, kGold); }
Sprite MouseRunnerIcon() { return MakeTechniqueGlyph(Mouse, kFur, kPink); }
Sprite MidFigureIcon() { return MakeTechniqueGlyph(Figure, kViolet, kGold); }

}  // namespace dash::game::art
