/*
 * Draws the burst of a heavy landing as a one-shot effect standing on the origin. BlastMesh layers
 * cracks, a dust ring, clouds, thrown chips and a flash, each with its own time window within u,
 * the 0 to 1 position in the blast. Later layers cover earlier ones, so the order of the blocks is
 * the depth order. DrawMoment fetches frames from a cache shared by the instances, and the
 * random-looking variation comes from noise with fixed seeds, so a piece keeps its shape and path
 * from frame to frame.
 */
#include "game/art/ground_blast_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/reduced_motion.h"

namespace dash::game::art {
namespace {

constexpr Color kDust = Color::Hex(0xDCCDB1);
constexpr Color kDustShade = Color::Hex(0xA8967A);
constexpr Color kCrack = Color::Hex(0x211A20);
constexpr Color kHeat = Color::Hex(0xFFD58A);
constexpr Color kGrit = Color::Hex(0x5E5560);

std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Cubic ease that starts fast and settles: half the time gives 0.875 of the way.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

// A jagged crack from the centre towards `side` (+1 or -1), grown to `grow` of its length: a pale
// lip round a dark split, so it shows on light and dark streets, glowing hot at first.
void Crack(MeshBuilder& b, int index, float side, float grow, float alpha, float heat) {
  // Seeding by crack index keeps length and slope the same in each frame, so growth is the only
  // thing that moves the crack.
  const float reach = 0.9f + 0.55f * EffectPainter::Noise(index, 1);
  const float drift = (EffectPainter::Noise(index, 2) - 0.5f) * 0.2f;
  const int n = 8;
  std::vector<Point> pts;
  std::vector<float> widths, lips, cores;
  std::vector<Color> dark, lip, hot;
  for (int i = 0; i <= n; ++i) {
    float f = static_cast<float>(i) / n * grow;
    float jag = (EffectPainter::Noise(index, i + 10) - 0.5f) * 0.08f;
    // The jag is switched off for the first point, which pins the root of the crack 0.12 from the
    // centre.
    pts.push_back({side * (0.12f + reach * f), 0.01f + drift * f + jag * (i > 0)});
    // The width tapers from 0.104 at the root to 0.014 at the current tip, whatever the growth. At
    // u = 0 grow is 0, and the max keeps the division from being 0 / 0.
    float w = 0.09f * (1 - f / std::max(grow, 0.01f)) + 0.014f;
    widths.push_back(w);
    lips.push_back(w + 0.04f);
    cores.push_back(w * 0.45f);
    dark.push_back(kCrack.WithAlpha(0.9f * alpha));
    lip.push_back(kDust.WithAlpha(0.7f * alpha));
    hot.push_back(kHeat.WithAlpha(heat * (1 - 0.6f * f)));
  }
  // Widest strip first: the pale lip must lie under the dark split, and the hot core on top of
  // both.
  EffectPainter::Strip(b, pts, lips, lip);
  EffectPainter::Strip(b, pts, widths, dark);
  if (heat > 0) EffectPainter::Strip(b, pts, cores, hot);
}

Mesh BlastMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(110);
  // The chips below follow a real throw, so they need seconds rather than u; the blast ends at 0.5
  // s.
  const float seconds = u * GroundBlastArt::kBlastLength;
  // Cracks shoot out in the first instant, glow, then fade with the dust.
  const float grow = EaseOut(Clamp01(u / 0.2f));
  // The cracks hold full strength until u = 0.6, and their heat is gone by 0.55, so they have
  // cooled before they start to fade.
  const float crackAlpha = 1 - Clamp01((u - 0.6f) / 0.4f);
  const float heat = 1 - Clamp01(u / 0.55f);
  for (int i = 0; i < 6; ++i) {
    Crack(b, i, i % 2 ? 1.0f : -1.0f, grow * (0.7f + 0.3f * EffectPainter::Noise(i, 4)), crackAlpha,
          heat);
  }
  // The flat shock ring of dust racing out along the ground.
  const float e = EaseOut(Clamp01(u / 0.65f));
  const float ringAlpha = 1 - Clamp01(u / 0.85f);
  if (ringAlpha > 0) {
    b.Push();
    b.Translate(0, 0.05f);
    b.Scale(1, 0.22f);
    // The radius grows from 0.35 to 1.55. The two rings below meet at 0.86 of it with equal alpha,
    // which makes one band that is soft on both edges.
    const float radius = 0.35f + 1.2f * e;
    EffectPainter::GradientRing(b, {0, 0}, radius * 0.5f, radius * 0.86f, kDust.WithAlpha(0),
                                kDust.WithAlpha(0.9f * ringAlpha), 44);
    EffectPainter::GradientRing(b, {0, 0}, radius * 0.86f, radius,
                                kDust.WithAlpha(0.9f * ringAlpha), kDust.WithAlpha(0), 44);
    b.Pop();
  }
  // Dust clouds rolling out to both sides and rising.
  const float c = Clamp01((u - 0.03f) / 0.97f);
  if (c > 0 && c < 1) {
    // Clouds fade in over the first tenth and out along a square curve: c = 0.05 gives about 0.5,
    // c = 0.5 gives 0.75, and c = 1 gives 0.
    const float alpha = std::min(1.0f, c / 0.1f) * (1 - c * c);
    for (int i = 0; i < 12; ++i) {
      float n = EffectPainter::Noise(i, 30);
      float side = i % 2 ? 1.0f : -1.0f;
      float out = (0.3f + 1.0f * EaseOut(c)) * (0.5f + 0.5f * n);
      Vec2 at{side * out, 0.14f + (0.1f + 0.45f * EffectPainter::Noise(i, 31)) * EaseOut(c)};
      float r = (0.14f + 0.26f * EaseOut(c)) * (0.7f + 0.5f * n) * (1 - 0.35f * c * c);
      EffectPainter::Puff(b, at, r, kDustShade.WithAlpha(alpha), kDust.WithAlpha(alpha));
    }
  }
  // Grit and chips of paving thrown up and falling back.
  if (u < 0.92f) {
    for (int i = 0; i < 12; ++i) {
      float n = EffectPainter::Noise(i, 40);
      float side = i % 2 ? 1.0f : -1.0f;
      float vx = side * (1.0f + 2.6f * n), vy = 3.6f + 2.4f * EffectPainter::Noise(i, 41);
      // With a noise value of 0.5, vy is 4.8: the chip peaks at 0.2 s about 0.53 up and is back on
      // the ground near 0.41 s, after which it is skipped.
      Vec2 at{0.1f * side + vx * seconds, 0.05f + vy * seconds - 12 * seconds * seconds};
      if (at.y < 0) continue;
      float size = 0.05f + 0.05f * n;
      // The fade starts at u = 0.65 and reaches 0 at 0.92, where the enclosing test stops drawing
      // chips, so none vanishes abruptly.
      b.SetColor(kGrit.WithAlpha(1 - Clamp01((u - 0.65f) / 0.27f)));
      b.Push();
      b.Translate(at.x, at.y);
      b.Rotate(40 * static_cast<float>(i) + 700 * seconds * side);
      Point chip[] = {{-size, -size * 0.6f},
                      {size, -size * 0.8f},
                      {size * 0.7f, size},
                      {-size * 0.8f, size * 0.5f}};
      b.ConvexPolygon(chip);
      b.Pop();
    }
  }
  // The flash where the feet hit, and a burst of light standing up from it (none for a player
  // who asked for calm).
  if (u < 0.3f && !ReducedMotion()) {
    const float f = u / 0.3f;
    b.Push();
    b.Translate(0, 0.1f);
    b.Scale(1, 0.4f);
    EffectPainter::Glow(b, {0, 0}, 0.8f + 1.0f * f, kHeat.WithAlpha(0.9f * (1 - f)));
    b.Pop();
    b.SetColor(Color::White().WithAlpha(0.9f * (1 - f)));
    b.Ellipse({0, 0.06f}, 0.7f * (1 - f) + 0.15f, 0.09f * (1 - f) + 0.02f);
    for (int i = 0; i < 5; ++i) {
      // The five rays stand at 50, 70, 90, 110 and 130 degrees, a fan centred on straight up.
      float a = (50 + 20.0f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180;
      Vec2 d{std::cos(a), std::sin(a)};
      float len = (0.5f + 0.5f * EffectPainter::Noise(i, 50)) * (0.4f + 0.8f * f);
      EffectPainter::Streak(b, d * (0.15f + 0.3f * f), d * (0.15f + 0.3f * f + len),
                            0.07f * (1 - f), Color::White().WithAlpha(1 - f), kHeat.WithAlpha(0));
    }
  }
  return b.Build();
}

}  // namespace

GroundBlastArt::GroundBlastArt() : TechniqueArt(SharedCache()) {}

int GroundBlastArt::LookFor(std::string_view state) const { return state == "Blast" ? 0 : -1; }

float GroundBlastArt::DefaultLength(int) const { return kBlastLength; }
bool GroundBlastArt::DefaultLoops(int) const { return false; }

bool GroundBlastArt::Bounds(WorldBounds& out) const {
  out = LocalBoxToWorld({-kHalfWidth, -0.35f}, {kHalfWidth, kHeight});
  return true;
}

void GroundBlastArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  DrawLocal(ctx, Cached(Key(0, m.frames, m.frame), [&] { return BlastMesh(m.sampledU()); }));
}

void AddGroundBlastStates(AnimatorController& c) {
  c.State("Blast", GroundBlastArt::kBlastLength);
  if (c.defaultState.empty()) c.Default("Blast");
}

}  // namespace dash::game::art
