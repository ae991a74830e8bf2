/*
 * Draws a released projectile in five looks and three states. A state name goes through LookFor to
 * a State number, DrawMoment makes a cache key of the moment, and Build picks the drawing function
 * for look_ and hands it the state and the progress u. In Appear, u fades or grows the look in; in
 * the other states it is fully formed, and in Run u is the position in the loop. Meshes face +x in
 * local coordinates and live in one cache shared by all these objects, so whatever changes the
 * picture has to be part of the key.
 */
#include "game/art/summon_projectile_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTau = 2 * kPi;

std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

enum State { kAppear = 0, kRun = 1, kExplode = 2 };

// A running figure drawn from limbs; `phase` 0..1 is one stride. Feet at the origin, facing +x.
void Runner(MeshBuilder& b, float phase, Color fill, Color outline) {
  // The legs use opposite signs of s, and each arm swings against the leg on its own side. At
  // phase 0.25 (s = 1) the front knee is at x = 0.5 and the back one at -0.45.
  const float s = std::sin(kTau * phase);
  const float c = std::cos(kTau * phase);
  const Vec2 hip{0, 0.95f};
  const Vec2 neck{0.28f, 1.55f};
  const float w = 0.03f;
  // Back limbs darker, front ones in the fill.
  const Color back = ShapeKit::Shade(fill, 0.75f);
  ShapeKit::Limb(b, hip, {-0.1f - 0.35f * s, 0.5f}, 0.1f, 0.08f, back, outline, w);
  // The lower leg repeats the knee's expression as its start; change only one and the leg comes
  // apart. The lift of max(0, c) here and max(0, -c) on the other leg raises the feet in opposite
  // halves of the stride.
  ShapeKit::Limb(b, {-0.1f - 0.35f * s, 0.5f}, {-0.2f - 0.45f * s, 0.05f + 0.15f * std::max(0.0f, c)},
                 0.08f, 0.07f, back, outline, w);
  ShapeKit::Limb(b, neck, {0.1f + 0.3f * s, 1.2f}, 0.07f, 0.06f, back, outline, w);
  ShapeKit::Limb(b, {0.1f + 0.3f * s, 1.2f}, {0.4f + 0.3f * s, 1.25f}, 0.06f, 0.05f, back, outline, w);
  ShapeKit::Limb(b, hip, neck, 0.16f, 0.14f, fill, outline, w);
  ShapeKit::Limb(b, hip, {0.15f + 0.35f * s, 0.5f}, 0.1f, 0.08f, fill, outline, w);
  ShapeKit::Limb(b, {0.15f + 0.35f * s, 0.5f}, {0.25f + 0.45f * s, 0.05f + 0.15f * std::max(0.0f, -c)},
                 0.08f, 0.07f, fill, outline, w);
  ShapeKit::Limb(b, neck, {0.3f - 0.3f * s, 1.2f}, 0.07f, 0.06f, fill, outline, w);
  ShapeKit::Limb(b, {0.3f - 0.3f * s, 1.2f}, {0.55f - 0.3f * s, 1.3f}, 0.06f, 0.05f, fill, outline, w);
  ShapeKit::Ball(b, {0.38f, 1.78f}, 0.2f, fill, outline, w);
}

void Clone(MeshBuilder& b, int state, float u) {
  const float form = state == kAppear ? Clamp01(u) : 1;
  const Color body = Color::Hex(0x9FD8FF).WithAlpha(0.75f * form);
  const Color line = Color::Hex(0x2A6FB0).WithAlpha(0.9f * form);
  // Smoke puffs at the heels, left behind by the run.
  for (int i = 0; i < 4; ++i) {
    // A whole number of cycles (2 or 1) brings the puffs back to their starting places at u = 1.
    // They sit a quarter cycle apart and fade out as f nears 1, so the jump back to the heels does
    // not show.
    float f = EffectPainter::Fract(u * (state == kRun ? 2 : 1) + 0.25f * static_cast<float>(i));
    EffectPainter::Puff(b, {-0.3f - 0.9f * f, 0.15f + 0.2f * f}, 0.18f + 0.12f * f,
                        Color::Hex(0xB8C6D6).WithAlpha(0.6f * (1 - f) * form),
                        Color::Hex(0xF2F6FA).WithAlpha(0.6f * (1 - f) * form));
  }
  // Afterimages trailing behind.
  for (int k = 2; k >= 1; --k) {
    // The farther image (k = 2) goes first so that the nearer one covers it. They get 0.15 and 0.3
    // of the body's alpha and no outline.
    b.Push();
    b.Translate(-0.35f * static_cast<float>(k), 0);
    // In Run an image lags a tenth of a stride per step, so the phase can go down to -0.2, which
    // the sine takes as well. Otherwise the pose is held at 0.25, the widest stride with both feet
    // down.
    Runner(b, state == kRun ? u - 0.1f * static_cast<float>(k) : 0.25f,
           body.WithAlpha(body.a * 0.3f / static_cast<float>(k)), line.WithAlpha(0));
    b.Pop();
  }
  Runner(b, state == kRun ? u : 0.25f, body, line);
  EffectPainter::Glow(b, {0.2f, 1.1f}, 1.0f, Color::Hex(0x7CC4FF).WithAlpha(0.25f * form));
}

void Beast(MeshBuilder& b, int state, float u) {
  const float form = state == kAppear ? Clamp01(u) : 1;
  const Color ink = Color::Hex(0x1E1B2E).WithAlpha(form);
  const Color edge = Color::Hex(0xB04CFF).WithAlpha(0.9f * form);
  // Zero outside Run, which leaves the legs straight and the body and tail still.
  const float s = state == kRun ? std::sin(kTau * u) : 0;
  // Body, legs at a gallop, head with open jaws ahead.
  ShapeKit::Limb(b, {-0.5f, 0.7f + 0.05f * s}, {0.35f, 0.75f - 0.05f * s}, 0.3f, 0.26f, ink, edge, 0.04f);
  for (int leg = 0; leg < 4; ++leg) {
    float x = leg < 2 ? -0.45f : 0.3f;
    // Odd and even legs swing opposite ways, so the rear pair (0, 1) and the front pair (2, 3)
    // each open and close like scissors, by up to 0.3 a leg.
    float swing = (leg % 2 ? 1 : -1) * 0.3f * s;
    ShapeKit::Limb(b, {x, 0.6f}, {x + swing, 0.05f}, 0.09f, 0.06f, ink, edge, 0.03f);
  }
  ShapeKit::Limb(b, {0.35f, 0.85f}, {0.85f, 0.95f}, 0.2f, 0.14f, ink, edge, 0.04f);
  ShapeKit::OutlinedPolygon(b, std::vector<Point>{{0.8f, 0.98f}, {1.2f, 1.05f}, {0.9f, 0.88f}}, ink,
                            edge, 0.03f);
  ShapeKit::OutlinedPolygon(b, std::vector<Point>{{0.8f, 0.86f}, {1.15f, 0.72f}, {0.85f, 0.8f}}, ink,
                            edge, 0.03f);
  EffectPainter::Glow(b, {0.9f, 1.02f}, 0.09f, Color::Hex(0xFFE070).WithAlpha(form));
  // A flaring tail and ink wisps behind.
  EffectPainter::Flame(b, {-0.7f, 0.8f}, {-1.3f, 1.0f + 0.15f * s}, 0.2f, edge.WithAlpha(0.6f * form),
                       ink);
  for (int i = 0; i < 3; ++i) {
    float f = EffectPainter::Fract(u * 2 + 0.33f * static_cast<float>(i));
    EffectPainter::Streak(b, {-0.6f - 0.8f * f, 0.3f + 0.3f * static_cast<float>(i)},
                          {-1.2f - 0.8f * f, 0.3f + 0.3f * static_cast<float>(i)}, 0.08f,
                          edge.WithAlpha(0.5f * (1 - f) * form), edge.WithAlpha(0));
  }
}

void Vortel(MeshBuilder& b, int state, float u) {
  const float form = state == kAppear ? Clamp01(u) : 1;
  const float r = 0.6f * (0.4f + 0.6f * form);
  const Color wind = Color::Hex(0xC9FFE0);
  const Color deep = Color::Hex(0x1FA76A);
  EffectPainter::Glow(b, {0, 0}, r * 2.2f, deep.WithAlpha(0.55f * form));
  // A dark rim so the ball stands out against leaves and sky alike.
  EffectPainter::GradientRing(b, {0, 0}, r * 0.8f, r * 1.15f, deep.WithAlpha(0.95f * form),
                              deep.WithAlpha(0), 40);
  // Streaks trailing behind the ball.
  for (int i = 0; i < 5; ++i) {
    float y = -r + 2 * r * (static_cast<float>(i) + 0.5f) / 5;
    float f = EffectPainter::Fract(u * 2 + EffectPainter::Noise(i, 3));
    EffectPainter::Streak(b, {-r * 0.6f, y}, {-r - 1.2f * (0.5f + f), y * 0.8f}, 0.07f,
                          wind.WithAlpha(0.7f * form), wind.WithAlpha(0));
  }
  // Spinning arms of wind round the core.
  const float spin = -kTau * u * (state == kRun ? 2 : 1);
  for (int arm = 0; arm < 4; ++arm) {
    float a0 = spin + kPi * 0.5f * static_cast<float>(arm);
    // Crescent takes degrees while a0 is in radians. The arms start 90 degrees apart and are 150
    // long, so neighbours overlap by 60.
    ShapeKit::Crescent(b, {0, 0}, r * 0.8f, a0 * 180 / kPi, a0 * 180 / kPi + 150, r * 0.45f,
                       wind.WithAlpha(form), deep.WithAlpha(0.8f * form));
  }
  EffectPainter::Glow(b, {0, 0}, r * 0.7f, Color::White().WithAlpha(0.9f * form));
  if (state == kExplode) {
    // The blast of the first kill: a ring racing out and fading.
    EffectPainter::GradientRing(b, {0, 0}, r * (1 + 2.5f * u), r * (1.3f + 3 * u),
                                wind.WithAlpha(0.9f * (1 - u)), deep.WithAlpha(0), 40);
    for (int i = 0; i < 8; ++i) {
      float a = kTau * static_cast<float>(i) / 8 + 0.3f;
      Vec2 d{std::cos(a), std::sin(a)};
      EffectPainter::Streak(b, {d.x * r * (1 + 2 * u), d.y * r * (1 + 2 * u)},
                            {d.x * r * (1.8f + 3 * u), d.y * r * (1.8f + 3 * u)}, 0.08f,
                            Color::White().WithAlpha(1 - u), wind.WithAlpha(0));
    }
  }
}

void PushWave(MeshBuilder& b, int state, float u) {
  const float form = state == kAppear ? Clamp01(u) : 1;
  const Color gold = Color::Hex(0xFFE49A);
  const Color deep = Color::Hex(0xE39A2B);
  // h is both the wave's base radius and the distance of its centre behind the origin, so the
  // front stays near x = 0 while the wave grows from 0.45 to 0.9.
  const float h = 0.9f * (0.5f + 0.5f * form);
  // Ripples behind, then the crescent front.
  for (int i = 3; i >= 1; --i) {
    float f = EffectPainter::Fract(u * 2 + 0.3f * static_cast<float>(i));
    float x = -0.35f * static_cast<float>(i) - 0.2f * f;
    ShapeKit::Crescent(b, {x - h, 0}, h * (1 - 0.12f * static_cast<float>(i)), -55, 55,
                       0.1f, gold.WithAlpha(0.45f * form / static_cast<float>(i)), deep.WithAlpha(0));
  }
  ShapeKit::Crescent(b, {-h, 0}, h * 1.08f, -64, 64, 0.5f, Color::Hex(0xA8641A).WithAlpha(0.9f * form),
                     Color::Hex(0xA8641A).WithAlpha(0));
  ShapeKit::Crescent(b, {-h, 0}, h * 1.05f, -62, 62, 0.42f, Color::Hex(0xFFF6D0).WithAlpha(form),
                     deep.WithAlpha(0.9f * form));
  EffectPainter::Glow(b, {-0.1f, 0}, h * 0.9f, gold.WithAlpha(0.35f * form));
  // Dust kicked off the street under it.
  for (int i = 0; i < 4; ++i) {
    // One and a half cycles still close the loop: the puffs differ only in f and sit a quarter
    // apart, so a shift of half a cycle puts each where another one was.
    float f = EffectPainter::Fract(u * 1.5f + 0.25f * static_cast<float>(i));
    EffectPainter::Puff(b, {-0.2f - 0.8f * f, -h + 0.1f + 0.15f * f}, 0.12f + 0.1f * f,
                        Color::Hex(0xBFA57A).WithAlpha(0.55f * (1 - f) * form),
                        Color::Hex(0xEBDDBF).WithAlpha(0.55f * (1 - f) * form));
  }
}

void Lightning(MeshBuilder& b, int state, float u) {
  const float form = state == kAppear ? Clamp01(u) : 1;
  const Color bolt = Color::Hex(0xE6D6FF);
  const Color deep = Color::Hex(0x6B3FD6);
  // Steps through 12 values, each held for a thirtieth of a second in Run (0.4 / 12). The bolts
  // seeded with it jump to a new shape together instead of sliding.
  const int flicker = static_cast<int>(u * 12);
  EffectPainter::Glow(b, {0, 0}, 0.9f * form, deep.WithAlpha(0.6f * form));
  // Forked bolts trailing behind, a new shape every few frames.
  for (int i = 0; i < 3; ++i) {
    const float y = 0.25f * static_cast<float>(i - 1);
    EffectPainter::Lightning(b, {0, 0}, {-1.3f, y * 2}, 0.18f, 6, flicker * 3 + i, 0.06f,
                             bolt.WithAlpha(0.9f * form));
  }
  for (int i = 0; i < 4; ++i) {
    const float a = kTau * (static_cast<float>(i) / 4 + 0.13f * static_cast<float>(flicker));
    EffectPainter::Lightning(b, {0, 0}, {0.5f * std::cos(a), 0.5f * std::sin(a)}, 0.1f, 3,
                             flicker * 7 + i, 0.05f, Color::White().WithAlpha(form));
  }
  EffectPainter::GradientRing(b, {0, 0}, 0.2f, 0.36f, deep.WithAlpha(0.95f * form),
                              deep.WithAlpha(0), 32);
  EffectPainter::Glow(b, {0, 0}, 0.3f, Color::White().WithAlpha(form));
}

Mesh Build(ProjectileLook look, int state, float u) {
  MeshBuilder b;
  b.SetDetailScale(110);
  switch (look) {
    case ProjectileLook::kClone:
      Clone(b, state, u);
      break;
    case ProjectileLook::kBeast:
      Beast(b, state, u);
      break;
    case ProjectileLook::kPushWave:
      PushWave(b, state, u);
      break;
    case ProjectileLook::kLightning:
      Lightning(b, state, u);
      break;
    // kVortel comes here, and so does any value without a case of its own.
    default:
      Vortel(b, state, u);
      break;
  }
  return b.Build();
}

}  // namespace

SummonProjectileArt::SummonProjectileArt(ProjectileLook look)
    : TechniqueArt(SharedCache()), look_(look) {}

// The names must match those in AddSummonProjectileStates; any other name gives -1.
int SummonProjectileArt::LookFor(std::string_view state) const {
  if (state == "Appear") return kAppear;
  if (state == "Run") return kRun;
  if (state == "Explosion") return kExplode;
  return -1;
}

float SummonProjectileArt::DefaultLength(int look) const {
  return look == kAppear ? kAppearLength : look == kRun ? kRunLength : kExplosionLength;
}

bool SummonProjectileArt::DefaultLoops(int look) const { return look == kRun; }

bool SummonProjectileArt::Bounds(WorldBounds& out) const {
  out = LocalBoxToWorld({-2.2f, -1.4f}, {1.6f, 2.4f});
  return true;
}

void SummonProjectileArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  const auto kind = static_cast<std::uint32_t>(look_);
  // The cache is shared, so without kind a clone and a beast at the same state and frame would ask
  // for the same entry.
  DrawLocal(ctx, Cached(Key(m.look, m.frames, m.frame, kind),
                        [&] { return Build(look_, m.look, m.sampledU()); }));
}

void AddSummonProjectileStates(AnimatorController& c) {
  c.State("Appear", SummonProjectileArt::kAppearLength);
  c.State("Run", SummonProjectileArt::kRunLength).Loop();
  c.State("Explosion", SummonProjectileArt::kExplosionLength);
  // ExitTime(1) lets the clip play to its end first. Run gets no transition here, so it loops
  // until something else changes the state.
  c.TransitionFrom("Appear", "Run").ExitTime(1);
  c.TransitionFrom("Explosion", "Run").ExitTime(1);
  // A default chosen earlier is kept.
  if (c.defaultState.empty()) c.Default("Appear");
}

}  // namespace dash::game::art
