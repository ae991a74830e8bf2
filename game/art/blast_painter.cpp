/*
 * Paints one moment of an explosion into the caller's builder, back to front: smoke, shock ring,
 * fireball, debris, embers, flash. Each layer has its own window within u and fades or shrinks
 * towards the end of it, so the layers overlap without a visible cut. Colours and sizes follow u,
 * while thrown bits use real seconds so that drag and fall depend on the clip's length. Nothing is
 * kept between calls.
 */
#include "game/art/blast_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/effect_painter.h"
#include "game/art/reduced_motion.h"

namespace dash::game::art {
namespace {

constexpr float kRad = std::numbers::pi_v<float> / 180;
constexpr Color kWhiteHot = Color::Hex(0xFFF8D6);
constexpr Color kYellow = Color::Hex(0xFFD23F);
constexpr Color kOrange = Color::Hex(0xFF8A1F);
constexpr Color kRed = Color::Hex(0xE23E1B);
constexpr Color kEmber = Color::Hex(0x8E1D10);
constexpr Color kSmokeShade = Color::Hex(0x2E2A33);
constexpr Color kSmokeLight = Color::Hex(0x5E5866);

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Cubic ease that starts fast and settles: t = 0.5 already gives 0.875.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
Vec2 Dir(float degrees) { return {std::cos(degrees * kRad), std::sin(degrees * kRad)}; }

// A billowing ball of fire at burn stage k (0 fresh, 1 burnt out), each blob in three tones.
void Fireball(MeshBuilder& b, float k, float size) {
  // Two colour ramps meet at k = 0.45: t ends at 1 just where late starts at 0, and both sides
  // give the same colour there, so the tone doesn't jump.
  const float t = Clamp01(k / 0.45f), late = Clamp01((k - 0.45f) / 0.55f);
  const Color outer = k < 0.45f ? Color::Lerp(kOrange, kRed, t) : Color::Lerp(kRed, kEmber, late);
  const Color middle =
      k < 0.45f ? Color::Lerp(kYellow, kOrange, t) : Color::Lerp(kOrange, kRed, late);
  const Color inner =
      k < 0.45f ? Color::Lerp(kWhiteHot, kYellow, t) : Color::Lerp(kYellow, kOrange, late);
  constexpr int kBlobs = 10;
  // Nine blobs stand round a ring at 40-degree steps, nudged by noise; the last one is the big
  // blob that fills the middle.
  auto place = [&](int i) {
    if (i == kBlobs - 1) return Vec2{0, 0.05f * size};
    const float n = EffectPainter::Noise(i, 31);
    return Dir(40.0f * static_cast<float>(i) + 30 * n) * ((0.4f + 0.2f * n) * size);
  };
  auto radius = [&](int i) {
    return (i == kBlobs - 1 ? 0.62f : 0.34f + 0.16f * EffectPainter::Noise(i, 32)) * size;
  };
  // Each tone is a full pass over the blobs. Drawing blob by blob would lay one blob's dark rim
  // over its neighbour's bright core and break up the ball.
  for (int i = 0; i < kBlobs; ++i) {
    b.SetColor(outer);
    b.Circle(place(i), radius(i));
  }
  for (int i = 0; i < kBlobs; ++i) {
    b.SetColor(middle);
    b.Circle(place(i) * 0.8f + Vec2{0, 0.04f * size}, radius(i) * 0.74f);
  }
  if (k < 0.85f) {
    // Opaque until k = 0.6 and down to 0 at k = 0.85, where the surrounding test stops drawing the
    // core.
    const Color hot = inner.WithAlpha(1 - std::max(0.0f, k - 0.6f) / 0.25f);
    for (int i = 0; i < kBlobs; ++i) {
      b.SetColor(hot);
      b.Circle(place(i) * 0.5f + Vec2{0, 0.06f * size}, radius(i) * 0.45f);
    }
  }
}

}  // namespace

void BlastPainter::Paint(MeshBuilder& b, float u, float seconds, float radius, Color debris) {
  // Written as !(u >= 0) so that a NaN is turned away too; u < 0 would let it through.
  if (u >= 1 || !(u >= 0)) return;
  const float k = radius / 1.5f;  // sizes below are authored for a 1.5-unit blast
  const float t = u * seconds;
  // Dark smoke left as the fire burns down, rising and thinning; drawn behind the fire.
  const float s = Clamp01((u - 0.25f) / 0.75f);
  if (s > 0) {
    // Fades in over the first fifth of s, then thins to 0 at s = 1.
    const float alpha = std::min(1.0f, s / 0.2f) * (1 - s * s);
    for (int i = 0; i < 9; ++i) {
      const float n = EffectPainter::Noise(i, 33);
      Vec2 c = Dir(40.0f * static_cast<float>(i) + 15 + 25 * n) * ((0.5f + 0.4f * s) * k);
      c.y = c.y * 0.7f + (0.15f + 0.8f * s) * k;
      const float rr = (0.38f + 0.14f * n) * (0.9f + 0.5f * s) * (1 - 0.35f * s * s) * k;
      EffectPainter::Puff(b, c, rr, kSmokeShade.WithAlpha(alpha), kSmokeLight.WithAlpha(alpha));
    }
  }
  // The shock ring.
  const float e = EaseOut(Clamp01(u / 0.5f));
  // Full until u = 0.08, gone by u = 0.53.
  const float ringAlpha = 1 - Clamp01((u - 0.08f) / 0.45f);
  if (ringAlpha > 0) {
    // r runs from 0.4k to 1.5k, and 1.5k is exactly `radius`, so the ring stops at the size the
    // caller asked for.
    const float r = (0.4f + 1.1f * e) * k, w = (0.45f * (1 - e) + 0.12f) * k;
    EffectPainter::GradientRing(b, {0, 0}, r - w, r - w * 0.4f, kYellow.WithAlpha(0),
                                kYellow.WithAlpha(ringAlpha), 64);
    EffectPainter::GradientRing(b, {0, 0}, r - w * 0.4f, r, kOrange.WithAlpha(ringAlpha),
                                kRed.WithAlpha(0), 64);
  }
  // The fireball swells fast, then burns down into the smoke.
  const float burn = Clamp01((u - 0.03f) / 0.62f);
  // The fire lives from u = 0.03 to u = 0.65.
  if (burn > 0 && burn < 1) {
    // Swells from 0.55 to 1.3 by burn 0.3, then shrinks to 0.325; both branches give 1.3 where
    // they meet.
    const float size = burn < 0.3f ? 0.55f + 0.75f * EaseOut(burn / 0.3f)
                                   : 1.3f * (1 - 0.75f * (burn - 0.3f) / 0.7f);
    Fireball(b, burn, size * k);
  }
  // Bits of the bomb thrown out, tumbling and falling.
  if (debris.a > 0 && u < 0.95f) {
    for (int i = 0; i < 9; ++i) {
      const float n = EffectPainter::Noise(i, 34);
      const Vec2 dir = Dir(20 + 140 * EffectPainter::Noise(i, 35));
      const float speed = (2.6f + 2.2f * n) * k;
      // Distance covered under drag, in closed form: the speed decays as exp(-3t), so travel can't
      // pass speed / 3. No step-by-step simulation is needed, and frames can be drawn in any
      // order.
      const float travel = speed * (1 - std::exp(-3 * t)) / 3;
      const Vec2 at = dir * (0.3f * k + travel) + Vec2{0, -2.2f * t * t};
      b.Push();
      b.Translate(at.x, at.y);
      b.Rotate(360 * EffectPainter::Noise(i, 36) + 540 * t * (n - 0.5f));
      b.SetColor(debris.WithAlpha(debris.a * (1 - u)));
      b.Ellipse({0, 0}, 0.1f * k, 0.035f * k);
      b.Pop();
    }
  }
  // Embers flung out, slowed by the air and pulled down.
  if (u < 0.95f) {
    for (int i = 0; i < 14; ++i) {
      const float n = EffectPainter::Noise(i, 37);
      const Vec2 dir = Dir(360.0f * EffectPainter::Noise(i, 38));
      const float speed = (3.0f + 2.4f * n) * k;
      const float travel = speed * (1 - std::exp(-4 * t)) / 4;
      const Vec2 at = dir * (0.3f * k + travel) + Vec2{0, -1.4f * t * t};
      // The time derivative of `at`, used to aim the streak back along the path; change the drag
      // or the fall in one and the other must follow.
      const Vec2 vel = dir * (speed * std::exp(-4 * t)) + Vec2{0, -2.8f * t};
      const Color c = Color::Lerp(kYellow, kRed, u).WithAlpha(1 - u);
      EffectPainter::Streak(b, at, at - vel * 0.06f, 0.08f * (1 - 0.6f * u) * k, c, c.WithAlpha(0));
    }
  }
  // The first white flash (none for a player who asked for calm).
  if (u < 0.18f && !ReducedMotion()) {
    // Both the glow and the disc reach alpha 0 as f reaches 1, so the flash ends without a pop.
    const float f = u / 0.18f;
    EffectPainter::Glow(b, {0, 0}, (1.0f + 0.8f * f) * k, kWhiteHot.WithAlpha(0.8f * (1 - f)));
    b.SetColor(Color::White().WithAlpha(1 - f));
    b.Circle({0, 0}, (0.45f + 0.4f * f) * k);
  }
}

}  // namespace dash::game::art
