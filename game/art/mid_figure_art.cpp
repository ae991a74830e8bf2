/*
 * Draws a horned figure with a levelled blade in three clips: rising out of a pool of light,
 * standing while lightning runs ahead, and fading away. Each clip has a mesh function that builds
 * from `u` alone and calls the shared Figure with its own height and opacity. kLooks ties those
 * functions to state names, and AddMidFigureStates sets up the animator states of the same names.
 */
#include "game/art/mid_figure_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/effect_painter.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr Color kDeep = Color::Hex(0x2A1260);
constexpr Color kBody = Color::Hex(0x7A4BE0);
constexpr Color kLight = Color::Hex(0xD6C2FF);
constexpr Color kGold = Color::Hex(0xFFD36A);
constexpr Color kBolt = Color::Hex(0xE9F4FF);

// The figure, `shown` from 0 (a pool of light) to 1 (whole), `glow` its brightness.
void Figure(MeshBuilder& b, float u, float shown, float alpha) {
  const Color rim = kDeep.WithAlpha(0.85f * alpha);
  const Color body = kBody.WithAlpha(0.65f * alpha);
  // The glow is drawn before the squash below, so its height is multiplied by `shown` by hand.
  EffectPainter::Glow(b, {0, 1.6f * shown}, 1.8f, kBody.WithAlpha(0.25f * alpha));
  b.SetColor(kLight.WithAlpha(0.6f * alpha));
  b.Ellipse({0, 0}, 0.9f, 0.1f);
  // The pool of light is already drawn, so it shows before any body does. Leaving ahead of Push
  // keeps the transform stack balanced.
  if (shown < 0.05f) return;
  b.Push();
  // It rises from its feet: squashed low while appearing.
  b.Scale(1, shown);
  // A full sine turn closes the loop. The top of the torso, the helmet and its bright slit share
  // this offset so they lean together.
  const float sway = 0.03f * std::sin(kTau * u);
  // A long coat flaring behind, the legs, the broad body.
  Point coat[] = {{-0.2f, 1.7f}, {0.25f, 1.7f}, {0.15f, 0.2f}, {-0.75f, 0.1f}};
  ShapeKit::OutlinedPolygon(b, coat, kDeep.WithAlpha(0.6f * alpha), rim, 0.05f);
  ShapeKit::Limb(b, {-0.1f, 1.3f}, {-0.45f, 0.05f}, 0.17f, 0.12f, body, rim, 0.05f);
  ShapeKit::Limb(b, {0.1f, 1.3f}, {0.45f, 0.05f}, 0.17f, 0.12f, body, rim, 0.05f);
  ShapeKit::Limb(b, {0, 1.25f}, {0.05f + sway, 2.25f}, 0.3f, 0.36f, body, rim, 0.06f);
  // Shoulder guards and the horned helmet.
  ShapeKit::Ball(b, {-0.3f, 2.2f}, 0.2f, kGold.WithAlpha(alpha), rim, 0.04f);
  ShapeKit::Ball(b, {0.38f, 2.2f}, 0.2f, kGold.WithAlpha(alpha), rim, 0.04f);
  ShapeKit::Ball(b, {0.08f + sway, 2.62f}, 0.24f, body, rim, 0.05f);
  b.SetColor(kGold.WithAlpha(alpha));
  b.Triangle({-0.05f, 2.78f}, {-0.35f, 3.15f}, {0.05f, 2.82f});
  b.Triangle({0.2f, 2.8f}, {0.45f, 3.15f}, {0.28f, 2.78f});
  b.SetColor(kBolt.WithAlpha(alpha));
  b.Rectangle(0.12f + sway, 2.6f, 0.18f, 0.05f);
  // The arm thrust forward with the great blade held level.
  ShapeKit::Limb(b, {0.35f, 2.1f}, {0.85f, 1.55f}, 0.12f, 0.1f, body, rim, 0.04f);
  b.SetColor(kGold.WithAlpha(alpha));
  b.Rectangle(0.8f, 1.4f, 0.08f, 0.3f);
  // The tip lies near (2.3, 1.52); the main bolts in StandMesh start from (2.2, 1.5), so move them
  // along with the blade.
  Point blade[] = {{0.88f, 1.6f}, {2.1f, 1.58f}, {2.3f, 1.52f}, {2.1f, 1.46f}, {0.88f, 1.44f}};
  ShapeKit::OutlinedPolygon(b, blade, kLight.WithAlpha(alpha), rim, 0.03f);
  b.Pop();
}

Mesh AppearMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(90);
  // Opacity starts at 0.4 and is full by the middle of the clip, while the body goes on rising
  // until the end.
  Figure(b, u, EffectPainter::Ramp(u, 0.1f, 1.0f), 0.4f + 0.6f * EffectPainter::Ramp(u, 0, 0.5f));
  // Motes rising round it.
  for (int i = 0; i < 8; ++i) {
    // Motes are spaced an eighth of a cycle apart and fade as they climb: i = 2 at u 0.5 has t
    // 0.75, so height 2.25 and alpha 0.25.
    const float t = EffectPainter::Fract(u + static_cast<float>(i) / 8);
    b.SetColor(kLight.WithAlpha(1 - t));
    b.Circle({(EffectPainter::Noise(i, 2) - 0.5f) * 1.6f, 3.0f * t}, 0.05f);
  }
  return b.Build();
}

Mesh StandMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(90);
  Figure(b, u, 1, 1);
  // The line of destruction: bolts crackling along the street ahead, from the blade's point.
  const float reach = MidFigureArt::kBoltReach;
  EffectPainter::Glow(b, {reach * 0.5f, 0.9f}, 1.3f, kBolt.WithAlpha(0.25f));
  // Truncation holds one seed for a sixth of the clip, so the bolts jump between shapes instead of
  // sliding; u 0.5 gives seed 3.
  const int seed = static_cast<int>(u * 6);
  // The violet bolt and the pale one after it share ends and seed, so the second reads as the core
  // of the first.
  EffectPainter::Lightning(b, {2.2f, 1.5f}, {reach, 0.9f}, 0.35f, 10, seed, 0.12f,
                           kBody.WithAlpha(0.8f));
  EffectPainter::Lightning(b, {2.2f, 1.5f}, {reach, 0.9f}, 0.3f, 10, seed, 0.05f, kBolt);
  EffectPainter::Lightning(b, {1.6f, 1.2f}, {reach * 0.8f, 0.5f}, 0.4f, 8, seed + 7, 0.04f,
                           kLight.WithAlpha(0.8f));
  for (int i = 0; i < 5; ++i) {
    const float x = 2.2f + (reach - 2.2f) * EffectPainter::Noise(i, seed + 3);
    b.SetColor(kBolt.WithAlpha(0.8f));
    b.Circle({x, 0.9f + (EffectPainter::Noise(i, seed + 9) - 0.5f) * 0.6f}, 0.06f);
  }
  return b.Build();
}

Mesh GoMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(90);
  const float a = 1 - EffectPainter::Ramp(u, 0, 1);
  // The figure sinks only to 0.7 of its height, well above Figure's 0.05 cut-off, so the body is
  // drawn throughout and vanishes by opacity.
  Figure(b, u, 1 - 0.3f * u, a);
  for (int i = 0; i < 12; ++i) {
    // Angle and speed come from the index alone, so each spark flies straight out from a start
    // radius of 0.3.
    const float ang = kTau * EffectPainter::Noise(i, 4);
    const float r = 0.3f + 1.4f * u * EffectPainter::Noise(i, 6);
    b.SetColor(kGold.WithAlpha(a));
    b.Circle({r * std::cos(ang), 1.6f + r * std::sin(ang)}, 0.05f);
  }
  return b.Build();
}

// Row order sets the look numbers. The names must match the states below letter for letter, since
// LookFor compares the exact text.
constexpr LookTableArt::Look kLooks[] = {
    {"Appear", MidFigureArt::kAppearLength, false, AppearMesh},
    {"Stand", MidFigureArt::kStandLength, true, StandMesh},
    {"Dissappear", MidFigureArt::kGoLength, false, GoMesh},
};

}  // namespace

MidFigureArt::MidFigureArt()
    : LookTableArt(KindCache<MidFigureArt>(), kLooks, {-1.2f, -0.3f}, {kBoltReach + 0.4f, 3.4f}) {}

// Appear passes to Stand when its clip has run out; no transition is added here for the third
// state. A default that is already set is kept.
void AddMidFigureStates(AnimatorController& c) {
  c.State("Appear", MidFigureArt::kAppearLength);
  c.State("Stand", MidFigureArt::kStandLength).Loop();
  c.State("Dissappear", MidFigureArt::kGoLength);
  c.TransitionFrom("Appear", "Stand").ExitTime(1);
  if (c.defaultState.empty()) c.Default("Appear");
}

}  // namespace dash::game::art
