/*
 * Builds the summoned things as meshes, each from a single progress value u that runs from 0 to 1
 * over the state's length. The drawing functions keep nothing between calls, so a picture depends
 * on u alone. One table, kLooks, ties a state name to its length, its loop flag and its drawing
 * function. The art object and the animator states both read that table, which keeps their names
 * and timings in step.
 */
#include "game/art/summon_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/effect_painter.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr Color kWind = Color::Hex(0xCFF5E8);
constexpr Color kLeaf = Color::Hex(0x6FBF4A);
constexpr Color kWood = Color::Hex(0x8A5A2B);
constexpr Color kWoodDark = Color::Hex(0x3E2614);
constexpr Color kBand = Color::Hex(0xD9B45A);
constexpr Color kFireOuter = Color::Hex(0xE8461E);
constexpr Color kFireMid = Color::Hex(0xFF9A2E);
constexpr Color kFireCore = Color::Hex(0xFFF1A8);

Mesh Swirl(float u) {
  MeshBuilder b;
  b.SetDetailScale(100);
  // Fades in over the first tenth (half strength at u = 0.05) and out over the last fifth.
  const float a = std::clamp(u / 0.1f, 0.0f, 1.0f) * (1 - EffectPainter::Ramp(u, 0.8f, 1.0f));
  EffectPainter::Glow(b, {0, 1.0f}, 1.4f, kWind.WithAlpha(0.25f * a));
  for (int k = 0; k < 6; ++k) {
    const float y = 0.25f + 0.35f * static_cast<float>(k);
    const float turn = 360 * (2 * u + 0.15f * static_cast<float>(k));
    b.Push();
    b.Translate(0, y);
    // Squashes the circles into rings seen from the side. Translating first keeps each ring's
    // height out of the squash.
    b.Scale(1, 0.25f);
    ShapeKit::Crescent(b, {0, 0}, 1.0f + 0.05f * static_cast<float>(k), turn, turn + 200, 0.35f,
                       kWind.WithAlpha(0.9f * a), kWind.WithAlpha(0.1f * a));
    b.Pop();
  }
  for (int i = 0; i < 8; ++i) {
    const float ang = kTau * (2 * u + static_cast<float>(i) / 8);
    // Only the cosine is used, so a leaf slides from side to side at a fixed height instead of
    // circling.
    const Point p{1.05f * std::cos(ang), 0.3f + 0.22f * static_cast<float>(i)};
    b.Push();
    b.Translate(p.x, p.y);
    b.Rotate(360 * u + 45 * static_cast<float>(i));
    b.SetColor(kLeaf.WithAlpha(a));
    b.Ellipse({0, 0}, 0.1f, 0.045f);
    b.Pop();
  }
  return b.Build();
}

Mesh Staff(float u) {
  MeshBuilder b;
  b.SetDetailScale(100);
  // One whole turn, so the end of the loop meets its start. The angle falls as u grows, so copies
  // at +25, +50 and +75 degrees lag behind the staff.
  const float ang = -360 * u;
  // The trail of the turning ends.
  for (int i = 1; i <= 3; ++i) {
    b.Push();
    b.Rotate(ang + 25 * static_cast<float>(i));
    b.SetColor(kWind.WithAlpha(0.35f / static_cast<float>(i)));
    b.Capsule({-0.8f, 0}, {0.8f, 0}, 0.06f);
    b.Pop();
  }
  b.Push();
  b.Rotate(ang);
  b.SetColor(kWoodDark);
  b.Capsule({-0.82f, 0}, {0.82f, 0}, 0.075f);
  b.SetColor(kWood);
  b.Capsule({-0.8f, 0}, {0.8f, 0}, 0.055f);
  b.SetColor(kBand);
  for (float x : {-0.7f, -0.55f, 0.55f, 0.7f}) b.Rectangle(x - 0.03f, -0.07f, 0.06f, 0.14f);
  b.Pop();
  return b.Build();
}

Mesh Fire(float u) {
  MeshBuilder b;
  b.SetDetailScale(100);
  const float grow = EffectPainter::Ramp(u, 0, 0.15f);
  const float fade = 1 - EffectPainter::Ramp(u, 0.75f, 1.0f);
  // The fire dies more by fading than by shrinking: at u = 1 it still stands at 60% of its height,
  // 1.44.
  const float h = 2.4f * grow * (0.6f + 0.4f * fade);
  EffectPainter::Glow(b, {0, h * 0.4f}, 1.0f, kFireMid.WithAlpha(0.35f * fade));
  for (int i = 0; i < 5; ++i) {
    const float x = (static_cast<float>(i) - 2) * 0.2f;
    const float flicker = 0.8f + 0.2f * std::sin(kTau * (u * 4 + 0.3f * static_cast<float>(i)));
    const float tip = h * flicker * (1 - 0.12f * std::abs(static_cast<float>(i) - 2));
    EffectPainter::Flame(b, {x, 0}, {x * 0.5f, tip}, 0.3f, kFireOuter.WithAlpha(fade),
                         kFireMid.WithAlpha(fade));
  }
  EffectPainter::Flame(b, {0, 0}, {0, h * 0.6f}, 0.25f, kFireMid.WithAlpha(fade),
                       kFireCore.WithAlpha(fade));
  // Sparks thrown up.
  for (int i = 0; i < 5; ++i) {
    // Each spark climbs twice per burst, from 0.5h to 1.1h. Its alpha nears 0 as t nears 1, which
    // hides the jump back down.
    const float t = EffectPainter::Fract(u * 2 + static_cast<float>(i) / 5);
    const Point p{(EffectPainter::Noise(i, 5) - 0.5f) * 1.0f, h * (0.5f + 0.6f * t)};
    b.SetColor(kFireCore.WithAlpha(fade * (1 - t)));
    b.Circle(p, 0.045f);
  }
  return b.Build();
}

constexpr LookTableArt::Look kLooks[] = {
    {"SummonSwirl", SummonArt::kSwirlLength, false, Swirl},
    {"Staff", SummonArt::kStaffLength, true, Staff},
    {"FireColumn", SummonArt::kFireLength, false, Fire},
};

}  // namespace

SummonArt::SummonArt()
    : LookTableArt(KindCache<SummonArt>(), kLooks, {-1.4f, -0.9f}, {1.4f, 3.0f}) {}

void AddSummonState(AnimatorController& c, std::string_view look) { AddLookState(c, kLooks, look); }

}  // namespace dash::game::art
