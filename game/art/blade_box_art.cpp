/*
 * Draws a lightning cage with blades circling inside it, as a mesh worked out from progress u.
 * BoxMesh is the builder named in the kLooks row, and both the constructor and AddBladeBoxStates
 * read that table, so the state's name and length are set in one place.
 */
#include "game/art/blade_box_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/effect_painter.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr Color kSteel = Color::Hex(0xE8F0FA);
constexpr Color kEdge = Color::Hex(0x7FA8D8);
constexpr Color kBolt = Color::Hex(0xB9E3FF);

Mesh BoxMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(90);
  // Grows out of the ground, spins, sinks back.
  const float grow = std::clamp(std::min(u / 0.15f, (1 - u) / 0.15f), 0.0f, 1.0f);
  // grow climbs over the first 0.15 of the clip, holds at 1 and falls over the last 0.15: u =
  // 0.075 gives 0.5. At either end it is 0 and the mesh stays empty.
  if (grow <= 0) return b.Build();
  const float w = BladeBoxArt::kHalfWidth, h = BladeBoxArt::kHeight * grow;
  // Cuts the clip into 30 steps; the step feeds the lightning's seed, so the bolts jump to new
  // shapes instead of sliding.
  const int frame = static_cast<int>(u * 30);
  EffectPainter::Glow(b, {0, h * 0.5f}, w * 1.1f, kBolt.WithAlpha(0.25f));
  // The cage: four lightning edges.
  const Vec2 corners[] = {{-w, 0}, {-w, h}, {w, h}, {w, 0}};
  // Three bolts join the four corners up the left, across the top and down the right, leaving the
  // ground side open.
  for (int i = 0; i < 3; ++i) {
    EffectPainter::Lightning(b, corners[i], corners[i + 1], 0.12f, 7, frame * 5 + i, 0.06f,
                             kBolt.WithAlpha(0.9f));
  }
  // Four blades whirling about the middle, seen edge on as they turn.
  for (int i = 0; i < 4; ++i) {
    // The blades sit a quarter turn apart and make two and a half turns in the clip.
    const float a = kTau * (u * 2.5f + static_cast<float>(i) / 4);
    const float x = std::cos(a) * (w - 0.3f);
    // Stands in for distance: at 1 the edge colour is opaque, at -1 its alpha is down to 0.2,
    // which makes the flat circle read as a turning one.
    const float depth = std::sin(a);
    const float y = h * (0.3f + 0.15f * static_cast<float>(i % 2));
    const float len = 0.9f * grow, thick = 0.08f + 0.06f * std::abs(depth);
    b.SetColor(kEdge.WithAlpha(0.6f + 0.4f * depth));
    b.Quad({x - len, y}, {x, y + thick}, {x + len, y}, {x, y - thick});
    b.SetColor(kSteel.WithAlpha(0.5f + 0.5f * std::abs(depth)));
    b.Quad({x - len * 0.9f, y}, {x, y + thick * 0.5f}, {x + len * 0.9f, y}, {x, y - thick * 0.5f});
    EffectPainter::Streak(b, {x, y}, {x - std::sin(a) * 0.8f, y}, 0.05f, kSteel.WithAlpha(0.6f),
                          kSteel.WithAlpha(0));
  }
  return b.Build();
}

constexpr LookTableArt::Look kLooks[] = {{"Blades", BladeBoxArt::kBladesLength, false, BoxMesh}};

}  // namespace

BladeBoxArt::BladeBoxArt()
    : LookTableArt(KindCache<BladeBoxArt>(), kLooks, {-kHalfWidth - 0.5f, -0.3f},
                   {kHalfWidth + 0.5f, kHeight + 0.5f}) {}

void AddBladeBoxStates(AnimatorController& c) { AddLookState(c, kLooks, "Blades"); }

}  // namespace dash::game::art
