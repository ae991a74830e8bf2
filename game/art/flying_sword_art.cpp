/*
 * Paints a looping picture of a sword flying toward +x from a single progress value u. The table
 * kLooks ties state name, length, looping flag and painter together; the constructor hands it to
 * the base class and AddFlyingSwordStates hands it to the animator, so both work from the same
 * entry. SwordMesh paints from back to front: wind, blade, shimmer, then guard and hilt.
 */
#include "game/art/flying_sword_art.h"

#include <vector>

#include "game/art/effect_painter.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr Color kSteel = Color::Hex(0xE8F1F8);
constexpr Color kEdge = Color::Hex(0x1E2A38);
constexpr Color kGold = Color::Hex(0xE7B43A);
constexpr Color kWrap = Color::Hex(0x5A2230);
constexpr Color kWind = Color::Hex(0xBFE9FF);

Mesh SwordMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(150);
  // Wind streaks peeling back from the blade.
  for (int i = 0; i < 4; ++i) {
    // The streaks run a quarter loop apart and fade to nothing toward t = 1, which hides their
    // jump back.
    const float t = EffectPainter::Fract(u + static_cast<float>(i) * 0.25f);
    const float y = (static_cast<float>(i) - 1.5f) * 0.09f;
    EffectPainter::Streak(b, {0.2f - 0.3f * t, y}, {-0.85f - 0.3f * t, y}, 0.035f,
                          kWind.WithAlpha(0.75f * (1 - t)), kWind.WithAlpha(0));
  }
  EffectPainter::Glow(b, {0.25f, 0}, 0.5f, kWind.WithAlpha(0.25f));
  // Blade, point at +x.
  std::vector<Point> blade{
      {-0.25f, 0.07f}, {0.62f, 0.06f}, {0.85f, 0}, {0.62f, -0.06f}, {-0.25f, -0.07f}};
  ShapeKit::OutlinedPolygon(b, blade, kSteel, kEdge, 0.035f);
  b.SetColor(Color::White());
  b.Quad({-0.2f, 0.03f}, {0.6f, 0.025f}, {0.6f, 0.005f}, {-0.2f, 0.01f});
  // A shimmer running toward the point.
  const float s = -0.2f + 0.95f * u;
  b.SetColor(Color::White().WithAlpha(0.9f));
  b.Quad({s - 0.05f, 0.06f}, {s + 0.03f, 0.06f}, {s + 0.07f, -0.06f}, {s - 0.01f, -0.06f});
  // Guard and hilt.
  std::vector<Point> guard{{-0.3f, 0.17f}, {-0.22f, 0.17f}, {-0.22f, -0.17f}, {-0.3f, -0.17f}};
  // Painted over the blade to hide its blunt end at x = -0.25.
  ShapeKit::OutlinedPolygon(b, guard, kGold, kEdge, 0.03f);
  std::vector<Point> hilt{{-0.62f, 0.045f}, {-0.3f, 0.05f}, {-0.3f, -0.05f}, {-0.62f, -0.045f}};
  ShapeKit::OutlinedPolygon(b, hilt, kWrap, kEdge, 0.03f);
  b.SetColor(kGold);
  for (int i = 0; i < 3; ++i) {
    const float x = -0.56f + 0.1f * static_cast<float>(i);
    b.Quad({x, 0.05f}, {x + 0.03f, 0.05f}, {x + 0.05f, -0.05f}, {x + 0.02f, -0.05f});
  }
  ShapeKit::Ball(b, {-0.66f, 0}, 0.05f, kGold, kEdge, 0.025f);
  return b.Build();
}

constexpr LookTableArt::Look kLooks[] = {{"Fly", FlyingSwordArt::kFlyLength, true, SwordMesh}};

}  // namespace

// The extra 0.3 on the left is the streaks' drift: their tails reach -0.85 - 0.3 = -1.15.
FlyingSwordArt::FlyingSwordArt()
    : LookTableArt(KindCache<FlyingSwordArt>(), kLooks, {-kHalfLength - 0.3f, -kHalfHeight},
                   {kHalfLength, kHalfHeight}) {}

void AddFlyingSwordStates(AnimatorController& c) { AddLookState(c, kLooks, "Fly"); }

}  // namespace dash::game::art
