#include "game/art/released_technique_icons.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "game/art/technique_icons.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

void DragonHead(MeshBuilder& b, const GlyphInks& k) {
  // The wave it rises from.
  b.SetColor(k.accent);
  std::vector<Point> crest;
  for (int i = 0; i <= 16; ++i) {
    const float x = -0.5f + static_cast<float>(i) / 16;
    crest.push_back({x, -0.3f + 0.06f * std::sin(kTau * (x * 1.5f + 0.2f))});
  }
  b.Polyline(crest, 0.09f, false);
  // The neck curling up and the head facing right with an open jaw.
  std::vector<Point> neck{{-0.3f, -0.28f}, {-0.32f, -0.05f}, {-0.22f, 0.14f}, {-0.05f, 0.22f}};
  b.SetColor(k.main);
  b.Polyline(neck, 0.16f, false);
  Point upper[] = {{-0.12f, 0.32f}, {0.12f, 0.3f}, {0.42f, 0.2f}, {0.4f, 0.14f}, {-0.1f, 0.12f}};
  b.ConvexPolygon(upper);
  Point lower[] = {{-0.08f, 0.12f}, {0.32f, 0.06f}, {0.3f, 0.0f}, {-0.06f, 0.02f}};
  b.ConvexPolygon(lower);
  b.SetColor(k.shade);
  b.Triangle({-0.1f, 0.3f}, {-0.32f, 0.46f}, {-0.02f, 0.33f});
  b.Triangle({-0.02f, 0.32f}, {-0.18f, 0.5f}, {0.06f, 0.31f});
  b.SetColor(k.spark);
  b.Circle({0.08f, 0.24f}, 0.035f);
  b.SetColor(k.accent);
  b.Circle({0.36f, -0.12f}, 0.04f);
  b.Circle({0.44f, -0.02f}, 0.03f);
}

void Sword(MeshBuilder& b, const GlyphInks& k) {
  b.Push();
  b.Rotate(20);
  b.SetColor(k.accent);
  for (float y : {-0.1f, 0.0f, 0.1f}) b.Line({-0.58f, y}, {-0.36f, y}, 0.035f);
  b.SetColor(k.main);
  Point blade[] = {{-0.12f, 0.05f}, {0.42f, 0.045f}, {0.56f, 0}, {0.42f, -0.045f},
                   {-0.12f, -0.05f}};
  b.ConvexPolygon(blade);
  b.SetColor(k.spark);
  b.Rectangle(-0.18f, -0.13f, 0.06f, 0.26f);
  b.SetColor(k.shade);
  b.Rectangle(-0.38f, -0.035f, 0.2f, 0.07f);
  b.Pop();
}

void StopClock(MeshBuilder& b, const GlyphInks& k) {
  b.SetColor(k.accent);
  b.Ring({0, 0}, 0.36f, 0.42f);
  for (int i = 0; i < 12; i += 3) {
    const float a = kTau * static_cast<float>(i) / 12;
    b.Circle({0.3f * std::cos(a), 0.3f * std::sin(a)}, 0.03f);
  }
  b.Line({0, 0}, {0, 0.24f}, 0.04f);
  b.Line({0, 0}, {0.16f, 0}, 0.04f);
  Sword(b, k);
}

void Whirl(MeshBuilder& b, const GlyphInks& k, float x) {
  for (int i = 0; i < 5; ++i) {
    const float y = -0.38f + 0.17f * static_cast<float>(i);
    const float r = 0.07f + 0.045f * static_cast<float>(i);
    b.SetColor(i % 2 ? k.accent : k.main);
    b.Push();
    b.Translate(x, y);
    b.Scale(1, 0.35f);
    b.Arc({0, 0}, r - 0.05f, r, 20, 300);
    b.Pop();
  }
}

void Gusts(MeshBuilder& b, const GlyphInks& k) {
  Whirl(b, k, -0.26f);
  Whirl(b, k, 0.26f);
  b.SetColor(k.spark);
  b.Star({0, 0.1f}, 4, 0.08f, 0.022f, 0);
}

}  // namespace

Sprite WaterDragonIcon() {
  static const Sprite icon = MakeTechniqueGlyph(DragonHead, Color::Hex(0xA8E4FF), Color::Hex(0xFFF3A0));
  return icon;
}

Sprite DarkWaterDragonIcon() {
  static const Sprite icon = MakeTechniqueGlyph(DragonHead, Color::Hex(0xC7B0FF), Color::Hex(0xFF8FA8));
  return icon;
}

Sprite FlyingSwordIcon() {
  static const Sprite icon = MakeTechniqueGlyph(Sword, Color::Hex(0xCFEFFF), Color::Hex(0xFFD27A));
  return icon;
}

Sprite TimeStopSwordIcon() {
  static const Sprite icon = MakeTechniqueGlyph(StopClock, Color::Hex(0xD9C6FF), Color::Hex(0xFFD27A));
  return icon;
}

Sprite WindGustsIcon() {
  static const Sprite icon = MakeTechniqueGlyph(Gusts, Color::Hex(0xBDF5EA), Color::Hex(0xFFF8C8));
  return icon;
}

}  // namespace dash::game::art
