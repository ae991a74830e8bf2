/*
 * Builds the pictures for three states as meshes computed from u, the progress through a clip from
 * 0 to 1. A table ties each state name to its length, loop flag and mesh function, and the base
 * class draws from that table. The standing look is the exception: DrawMoment handles it itself,
 * because its state may outlast one loop of the ripples. The burst reuses the standing figure,
 * fading it out while the jet grows. The two functions at the end register the same state names
 * with an animator controller, so the names must agree.
 */
#include "game/art/water_clone_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/effect_painter.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr Color kSmokeDark = Color::Hex(0x6E7480);
constexpr Color kSmokeLight = Color::Hex(0xF1F3F6);
constexpr Color kRim = Color::Hex(0x0B3F7A);
constexpr Color kWater = Color::Hex(0x2F8FE0);
constexpr Color kLight = Color::Hex(0x9FE3FF);
constexpr Color kFoam = Color::Hex(0xF2FDFF);

Mesh PuffMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(100);
  // The puff swells from 0.55 of its size to full by u = 0.4, and fades from u = 0.7 to nothing at
  // the end.
  const float grow = 0.55f + 0.45f * EffectPainter::Ramp(u, 0, 0.4f);
  const float a = 1 - EffectPainter::Ramp(u, 0.7f, 1.0f);
  EffectPainter::Glow(b, {0, 0}, 0.9f * grow, kSmokeLight.WithAlpha(0.25f * a));
  // Billows rolling round the centre, the front ones lit.
  for (int i = 0; i < 9; ++i) {
    // Nine billows evenly spaced; the u term turns the ring clockwise by 0.4 of a turn, 144
    // degrees, over the clip. Noise takes the billow's index and not u, so each keeps its own
    // radius and size from frame to frame.
    const float ang = kTau * (static_cast<float>(i) / 9 - u * 0.4f);
    const float r = 0.32f * grow * (0.8f + 0.4f * EffectPainter::Noise(i, 2));
    const Vec2 at{r * std::cos(ang), 0.8f * r * std::sin(ang)};
    EffectPainter::Puff(b, at, 0.26f * grow * (0.8f + 0.3f * EffectPainter::Noise(i, 5)),
                        kSmokeDark.WithAlpha(0.9f * a), kSmokeLight.WithAlpha(a));
  }
  EffectPainter::Puff(b, {0.05f, 0.02f}, 0.3f * grow, kSmokeDark.WithAlpha(a),
                      kSmokeLight.WithAlpha(a));
  // Wisps trailing behind.
  for (int i = 0; i < 3; ++i) {
    const float y = (static_cast<float>(i) - 1) * 0.18f;
    EffectPainter::Streak(b, {-0.3f, y}, {-0.9f - 0.2f * static_cast<float>(i), y * 1.4f}, 0.08f,
                          kSmokeLight.WithAlpha(0.6f * a), kSmokeLight.WithAlpha(0));
  }
  return b.Build();
}

// The water figure, feet at y -0.9, `lean` tipping it forward, `alpha` for its fading.
void WaterFigure(MeshBuilder& b, float u, float lean, float alpha) {
  const Color rim = kRim.WithAlpha(0.9f * alpha);
  const Color body = kWater.WithAlpha(0.8f * alpha);
  // Zero at both ends of the loop, so the loop closes. Chest, head and the band across the head
  // all add it and rise together.
  const float breathe = 0.02f * std::sin(kTau * u);
  b.Push();
  // Turns about the origin at the waist and lasts until Pop, so the pool below stays flat under a
  // leaning figure.
  b.Rotate(-lean);
  // Legs planted wide, the back one behind.
  ShapeKit::Limb(b, {-0.08f, -0.05f}, {-0.3f, -0.88f}, 0.1f, 0.07f, body, rim, 0.035f);
  ShapeKit::Limb(b, {0.08f, -0.05f}, {0.28f, -0.88f}, 0.1f, 0.07f, body, rim, 0.035f);
  // Body and the arm held back with the blade ready.
  ShapeKit::Limb(b, {0, -0.05f}, {0.03f, 0.5f + breathe}, 0.17f, 0.2f, body, rim, 0.04f);
  ShapeKit::Limb(b, {-0.05f, 0.42f}, {-0.3f, 0.1f}, 0.07f, 0.06f, body, rim, 0.03f);
  ShapeKit::Limb(b, {0.08f, 0.42f}, {0.36f, 0.25f}, 0.07f, 0.06f, body, rim, 0.03f);
  b.SetColor(kFoam.WithAlpha(0.9f * alpha));
  b.Capsule({0.36f, 0.25f}, {0.78f, 0.5f}, 0.035f);
  ShapeKit::Ball(b, {0.05f, 0.75f + breathe}, 0.17f, body, rim, 0.04f);
  b.SetColor(kFoam.WithAlpha(alpha));
  b.Rectangle(0.08f, 0.74f + breathe, 0.12f, 0.035f);
  // Ripples running down the water body.
  for (int i = 0; i < 4; ++i) {
    // Four ripples a quarter loop apart. At u = 0.5, ripple 1 has t = 0.75, so it lies at y =
    // -0.425 with a quarter of its starting alpha; each has faded out by the time it wraps to the
    // top.
    const float t = EffectPainter::Fract(u + static_cast<float>(i) / 4);
    const float y = 0.85f - 1.7f * t;
    b.SetColor(kLight.WithAlpha(0.7f * alpha * (1 - t)));
    b.Ellipse({0.02f, y}, 0.14f, 0.025f);
  }
  b.Pop();
  // A pool at the feet.
  b.SetColor(kWater.WithAlpha(0.45f * alpha));
  b.Ellipse({0, -0.9f}, 0.55f, 0.07f);
  b.SetColor(kLight.WithAlpha(0.5f * alpha));
  b.Ring({0, -0.9f}, 0.3f + 0.1f * u, 0.33f + 0.1f * u);
}

Mesh StandMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(100);
  EffectPainter::Glow(b, {0, 0}, 1.1f, kLight.WithAlpha(0.2f));
  WaterFigure(b, u, 0, 1);
  // Drops falling from the arms.
  for (int i = 0; i < 3; ++i) {
    const float t = EffectPainter::Fract(u * 1.5f + static_cast<float>(i) / 3);
    b.SetColor(kLight.WithAlpha(1 - t));
    b.Circle({-0.3f + 0.3f * static_cast<float>(i), 0.1f - 0.9f * t}, 0.035f);
  }
  return b.Build();
}

Mesh ExplosionMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(100);
  // By u = 0.25 the figure has leaned 20 degrees and vanished while the jet reaches full length;
  // the water then holds until u = 0.6 before it fades.
  const float burst = EffectPainter::Ramp(u, 0, 0.25f);
  const float fade = 1 - EffectPainter::Ramp(u, 0.6f, 1.0f);
  WaterFigure(b, u, 20 * burst, 1 - burst);
  // The jet: a tapering tongue of water thrown forward along the line it kills on.
  const float reach = WaterCloneArt::kBurstReach * burst;
  EffectPainter::Glow(b, {reach * 0.5f, 0.1f}, 1.0f + reach * 0.3f, kLight.WithAlpha(0.3f * fade));
  for (int k = 0; k < 3; ++k) {
    // Widths 0.45, 0.32 and 0.19, widest first, so the dark rim shows as an edge round the foam
    // core.
    const float w = 0.45f - 0.13f * static_cast<float>(k);
    const Color c = k == 0 ? kRim : (k == 1 ? kWater : kFoam);
    EffectPainter::Streak(b, {0, 0.1f}, {reach, 0.1f}, w, c.WithAlpha(fade),
                          c.WithAlpha(0.15f * fade));
  }
  // Spray thrown up and out.
  for (int i = 0; i < 14; ++i) {
    // A fixed fraction of the reach for each drop, so the spray travels out with the jet. The sine
    // climbs from 0 to 1 over the clip, lifting far drops more than near ones.
    const float f = EffectPainter::Noise(i, 4);
    const float x = reach * f;
    const float y = 0.1f + (EffectPainter::Noise(i, 8) - 0.5f) * 0.9f * burst +
                    0.4f * std::sin(kTau * 0.25f * u) * f;
    b.SetColor(kFoam.WithAlpha(fade * (0.5f + 0.5f * f)));
    b.Circle({x, y}, 0.05f + 0.05f * EffectPainter::Noise(i, 12));
  }
  // A splash ring where the figure stood.
  b.SetColor(kLight.WithAlpha(fade));
  b.Ring({0, -0.9f}, 0.4f + 0.6f * burst, 0.46f + 0.6f * burst);
  return b.Build();
}

// The order matters: DrawMoment knows "Stand" as look 1, its place in this table.
constexpr LookTableArt::Look kLooks[] = {
    {"Puff", WaterCloneArt::kPuffLength, false, PuffMesh},
    {"Stand", WaterCloneArt::kStandLength, true, StandMesh},
    {"Explosion", WaterCloneArt::kExplosionLength, false, ExplosionMesh},
};

}  // namespace

WaterCloneArt::WaterCloneArt()
    : LookTableArt(KindCache<WaterCloneArt>(), kLooks, {-1.2f, -1.1f}, {kBurstReach + 0.3f, 1.2f}) {
}

void WaterCloneArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  // The standing clip may last several loops of the ripples: its look follows the loop time.
  if (m.look == 1) {
    // Time 3.0 gives 2.5 loops, so loopU is 0.5 and the frame is 18 of 36. The mesh is built from
    // the frame and not from loopU, so that it depends on nothing outside its cache key.
    const float loopU = EffectPainter::Fract(m.stateTime / kStandLength);
    const int frame = static_cast<int>(loopU * 36);
    DrawLocal(ctx,
              Cached(Key(1, 36, frame), [&] { return StandMesh(static_cast<float>(frame) / 36); }));
    return;
  }
  LookTableArt::DrawMoment(ctx, m);
}

void AddSmokePuffState(AnimatorController& c) { AddLookState(c, kLooks, "Puff"); }

// "Stand" is not marked as looping, since DrawMoment wraps the ripples itself. A default state
// chosen earlier is kept, and no transition to "Explosion" is added here.
void AddWaterCloneStates(AnimatorController& c, float standSeconds) {
  c.State("Stand", standSeconds);
  c.State("Explosion", WaterCloneArt::kExplosionLength);
  if (c.defaultState.empty()) c.Default("Stand");
}

}  // namespace dash::game::art
