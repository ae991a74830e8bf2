/*
 * Draws a swimming creature facing +x as one mesh for each sampled moment of its loop, in one of
 * two palettes. SpineY is the single source of movement for the body: the layers, fins, tail spray
 * and head take their heights from it and so stay joined. DrawMoment picks the palette and asks
 * the cache for the mesh, with DragonMesh as the builder. All instances use the same cache,
 * whichever palette they wear.
 */
#include "game/art/water_dragon_art.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Filled by position in the two tables below, so a change of field order must be made there too.
struct Palette {
  Color rim, body, light, foam, eye, glow;
};

constexpr Palette kWater{Color::Hex(0x0B3F7A), Color::Hex(0x2F8FE0), Color::Hex(0x9FE3FF),
                         Color::Hex(0xF2FDFF), Color::Hex(0xFFF3A0), Color::Hex(0x7FD4FF)};
constexpr Palette kDark{Color::Hex(0x0A0614), Color::Hex(0x2A1B4A), Color::Hex(0x8A5CE6),
                        Color::Hex(0xD9C8FF), Color::Hex(0xFF5A7A), Color::Hex(0x9B6BFF)};

// Created on the first call and handed out as shared ownership, so a holder keeps the cache alive
// for as long as it needs it.
std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

// The head is laid out around kHeadX: the snout tip is 0.35 ahead, at 1.3, as far from the origin
// as the tail and just inside kHalfLength.
constexpr float kHeadX = 0.95f;
constexpr float kTailX = -1.3f;

// Height of the body's spine at f (0 at the head, 1 at the tail): a wave running back along it.
float SpineY(float f, float u) {
  // Growing u moves the crests towards larger f, that is, to the tail, and a whole step of u
  // closes the loop. The swing is 0.05 at the head and 0.2 at the tail.
  return 0.2f * std::sin(kTau * (u - f * 1.1f)) * (0.25f + 0.75f * f) - 0.05f;
}

Mesh DragonMesh(float u, const Palette& p) {
  MeshBuilder b;
  b.SetDetailScale(110);
  EffectPainter::Glow(b, {0, 0}, 1.2f, p.glow.WithAlpha(0.18f));
  // The body, in three layers: a dark rim that keeps it readable on any street, the water, and
  // a lit ridge along the back.
  const int n = 18;
  std::vector<Point> spine;
  std::vector<float> rimW, bodyW, ridgeW;
  std::vector<Color> rimC, bodyC, ridgeC;
  for (int i = 0; i <= n; ++i) {
    const float f = static_cast<float>(i) / n;
    // Runs from the neck at 0.65 to the tail at -1.3; halfway along, x is -0.325.
    const float x = kHeadX - 0.3f + (kTailX - (kHeadX - 0.3f)) * f;
    spine.push_back({x, SpineY(f, u)});
    // Tapers from 0.35 at the neck to 0.078 at the tail. Each pass adds one entry to every list,
    // keeping widths and colours matched to the spine points.
    const float w = 0.32f * (1 - f * 0.85f) + 0.03f;
    rimW.push_back(w + 0.05f);
    bodyW.push_back(w);
    ridgeW.push_back(w * 0.35f);
    rimC.push_back(p.rim.WithAlpha(1 - 0.5f * f));
    bodyC.push_back(Color::Lerp(p.body, p.light.WithAlpha(0.5f), f));
    ridgeC.push_back(Color::Lerp(p.light, p.foam.WithAlpha(0), f));
  }
  EffectPainter::Strip(b, spine, rimW, rimC);
  EffectPainter::Strip(b, spine, bodyW, bodyC);
  std::vector<Point> ridge;
  for (const Point& s : spine) ridge.push_back({s.x, s.y + 0.08f});
  EffectPainter::Strip(b, ridge, ridgeW, ridgeC);
  // Fins along the back, rising and falling with the wave.
  for (int k = 1; k <= 3; ++k) {
    const float f = 0.2f * static_cast<float>(k);
    // Cutting f * n down to a whole index puts the fins on spine points 3, 7 and 10, so they ride
    // the wave exactly.
    const Point s = spine[static_cast<size_t>(f * n)];
    const float h = 0.18f + 0.05f * std::sin(kTau * (u + f));
    EffectPainter::Flame(b, {s.x, s.y + 0.12f}, {s.x - 0.22f, s.y + 0.12f + h}, 0.16f, p.body,
                         p.light);
  }
  // Spray from the tail.
  for (int i = 0; i < 6; ++i) {
    // The drops run twice per loop; a whole number is needed for the spray to meet itself when u
    // wraps.
    const float t = EffectPainter::Fract(u * 2 + static_cast<float>(i) / 6);
    const float a = (EffectPainter::Noise(i, 7) - 0.5f) * 1.4f;
    const Vec2 at{kTailX - 0.05f - 0.35f * t, SpineY(1, u) + a * 0.35f * t};
    b.SetColor(p.foam.WithAlpha(0.9f * (1 - t)));
    b.Circle({at.x, at.y}, 0.06f * (1 - 0.5f * t));
  }
  // The head: a long snout with an open jaw, horns swept back, an eye and whiskers streaming.
  const float hy = SpineY(0, u) + 0.02f;
  // Opens between 0.03 and 0.13, twice per loop. Only the front points of the lower jaw use it, so
  // the jaw swings from its back end.
  const float jaw = 0.08f + 0.05f * std::sin(kTau * u * 2);
  std::vector<Point> upper{{kHeadX - 0.45f, hy + 0.22f}, {kHeadX - 0.05f, hy + 0.16f},
                           {kHeadX + 0.35f, hy + 0.04f}, {kHeadX + 0.3f, hy - 0.02f},
                           {kHeadX - 0.45f, hy - 0.08f}};
  std::vector<Point> lower{{kHeadX - 0.4f, hy - 0.06f},
                           {kHeadX + 0.22f, hy - 0.06f - jaw},
                           {kHeadX + 0.18f, hy - 0.12f - jaw},
                           {kHeadX - 0.38f, hy - 0.2f}};
  // The lower jaw goes first so that the upper one overlaps it at the hinge.
  ShapeKit::OutlinedPolygon(b, lower, p.body, p.rim, 0.04f);
  ShapeKit::OutlinedPolygon(b, upper, p.body, p.rim, 0.045f);
  b.SetColor(p.foam.WithAlpha(0.9f));
  for (int t = 0; t < 3; ++t) {
    const float x = kHeadX + 0.2f - 0.12f * static_cast<float>(t);
    b.Triangle({x, hy - 0.02f}, {x - 0.05f, hy - 0.02f}, {x - 0.025f, hy - 0.09f});
  }
  EffectPainter::Streak(b, {kHeadX - 0.3f, hy + 0.18f}, {kHeadX - 0.8f, hy + 0.48f}, 0.07f, p.light,
                        p.light.WithAlpha(0));
  EffectPainter::Streak(b, {kHeadX - 0.2f, hy + 0.15f}, {kHeadX - 0.65f, hy + 0.4f}, 0.05f, p.foam,
                        p.foam.WithAlpha(0));
  b.SetColor(p.rim);
  b.Circle({kHeadX - 0.02f, hy + 0.08f}, 0.055f);
  b.SetColor(p.eye);
  b.Circle({kHeadX - 0.01f, hy + 0.085f}, 0.035f);
  const float whip = 0.1f * std::sin(kTau * (u + 0.3f));
  EffectPainter::Streak(b, {kHeadX + 0.25f, hy - 0.02f}, {kHeadX - 0.25f, hy - 0.35f + whip}, 0.03f,
                        p.foam, p.foam.WithAlpha(0));
  return b.Build();
}

}  // namespace

WaterDragonArt::WaterDragonArt(bool dark) : TechniqueArt(SharedCache()), dark_(dark) {}

// "Swim" is look 0; -1 stands for a state this art has no look for.
int WaterDragonArt::LookFor(std::string_view state) const { return state == "Swim" ? 0 : -1; }

float WaterDragonArt::DefaultLength(int) const { return kSwimLength; }
bool WaterDragonArt::DefaultLoops(int) const { return true; }

// The box is the same for every frame and ignores the wave.
bool WaterDragonArt::Bounds(WorldBounds& out) const {
  out = LocalBoxToWorld({-kHalfLength, -kHalfHeight}, {kHalfLength, kHalfHeight});
  return true;
}

void WaterDragonArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  const Palette& p = dark_ ? kDark : kWater;
  // The palette is part of the key because both kinds share one cache: without it a dark dragon
  // could be given the blue mesh of the same frame.
  DrawLocal(ctx, Cached(Key(0, m.frames, m.frame, dark_ ? 1 : 0),
                        [&] { return DragonMesh(m.sampledU(), p); }));
}

// Makes "Swim" the default only if the controller has none yet.
void AddWaterDragonStates(AnimatorController& c) {
  c.State("Swim", WaterDragonArt::kSwimLength).Loop();
  if (c.defaultState.empty()) c.Default("Swim");
}

}  // namespace dash::game::art
