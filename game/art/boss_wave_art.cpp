/*
 * Draws a shark of water on a rolling swell, one mesh for each frame of a looping clip. DrawMoment
 * asks the cache for the frame's mesh, with WaveMesh as its builder, and draws the result in the
 * object's local space. WaveMesh stacks its shapes from back to front, so the order of its blocks
 * decides what covers what. Motion that depends on u runs through a whole number of cycles as u
 * goes from 0 to 1, which lets the last frame run into the first without a jump.
 */
#include "game/art/boss_wave_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr Color kRim = Color::Hex(0x0E355E);
constexpr Color kDeep = Color::Hex(0x1D6AAE);
constexpr Color kWater = Color::Hex(0x3C9EDC);
constexpr Color kLight = Color::Hex(0x9FE3FF);
constexpr Color kFoam = Color::Hex(0xF2FBFF);
constexpr Color kMouth = Color::Hex(0x0B2240);

// The static local gives every BossWaveArt the same cache, so several waves on screen share their
// meshes instead of holding a set each.
std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

// The body outline, nose at -x, with a ripple `u` running back along it.
std::vector<Point> BodyOutline(float u, float grow) {
  std::vector<Point> pts;
  const int n = 28;
  for (int i = 0; i < n; ++i) {
    const float a = kTau * static_cast<float>(i) / n;
    // A teardrop: blunt nose at -x, long back tapering to the wave at +x.
    const float x = -0.35f - 1.05f * std::cos(a) * (std::cos(a) > 0 ? 1.0f : 1.25f);
    // The back bulges more (0.52) than the belly (0.42), and both shrink by up to a quarter
    // towards the tail. Before scaling, x runs from -1.4 at the nose (cos 1) to about 0.96 at the
    // tail (cos -1).
    const float y = 0.05f + std::sin(a) * (std::sin(a) > 0 ? 0.52f : 0.42f) *
                                (1 - 0.25f * std::max(0.0f, -std::cos(a)));
    // The ripple is computed from the unscaled x and added after `grow`, so matching points of the
    // body and its larger rim shift by the same amount and the outline keeps its width. A growing
    // u moves the ripple towards +x.
    const float ripple = 0.03f * std::sin(kTau * (u * 2 - x * 0.6f));
    pts.push_back({x * grow + 0.1f, y * grow + ripple});
  }
  return pts;
}

Mesh WaveMesh(int frame, float u) {
  MeshBuilder w;
  w.SetDetailScale(110);
  // The swell it rides, rolling along under it, with a foam line. Its height fades to nothing at
  // the front and thins out behind.
  constexpr float kBottom = -0.93f;
  std::vector<Point> swell;
  for (int i = 0; i <= 16; ++i) {
    const float f = static_cast<float>(i) / 16;
    const float x = -1.25f + 2.95f * f;
    const float crest = 0.35f * std::exp(-std::pow((x - 0.95f) / 0.5f, 2.0f));
    // `ends` climbs from 0 over the first 18% of the width and falls back to 0 over the last 12%,
    // so both end points sit exactly on kBottom. The square root makes the ends round up steeply:
    // at i = 1, 0.0625 / 0.18 is 0.35, which already gives 0.59 of the height.
    const float ends = std::min(1.0f, f / 0.18f) * std::min(1.0f, (1 - f) / 0.12f);
    const float top = -0.5f + crest + 0.04f * std::sin(kTau * (u * 2 + x * 0.8f));
    swell.push_back({x, kBottom + (top - kBottom) * std::sqrt(ends)});
  }
  // Each pair of neighbouring points makes a column of two triangles down to the flat base, 16
  // columns from 17 points. Writing the test as i + 1 < size avoids subtracting from an unsigned
  // size.
  for (size_t i = 0; i + 1 < swell.size(); ++i) {
    w.Triangle({swell[i].x, kBottom}, {swell[i + 1].x, kBottom}, swell[i + 1], kDeep, kDeep,
               kWater);
    w.Triangle({swell[i].x, kBottom}, swell[i + 1], swell[i], kDeep, kWater, kWater);
  }
  w.SetColor(kRim);
  w.Polyline(swell, 0.07f);
  // The curling crest behind the shark, breaking forward.
  std::vector<Point> curl;
  for (int i = 0; i <= 14; ++i) {
    const float t = static_cast<float>(i) / 14;
    // The angle sweeps from -20 to 230 degrees while the radius shrinks from 0.55 to about 0.25,
    // which winds the line inwards into a curl.
    const float a = (-20 + 250 * t) * std::numbers::pi_v<float> / 180;
    const float r = 0.55f * (1 - 0.55f * t);
    curl.push_back({1.05f - r * std::cos(a) * 0.9f, 0.05f + r * std::sin(a) + 0.25f * t});
  }
  ShapeKit::Ribbon(w, curl, 0.5f, 0.08f, kRim, kRim);
  ShapeKit::Ribbon(w, curl, 0.4f, 0.04f, kWater, kLight);
  // The shark.
  std::vector<Point> body = BodyOutline(u, 1);
  std::vector<Point> rim = BodyOutline(u, 1.05f);
  // Dorsal fin and tail fin behind the body.
  const float sway = 0.05f * std::sin(kTau * u);
  // The fins go in before the body so that the body hides their roots. Only the outer points take
  // `sway`; the roots stay fixed.
  Point fin[] = {{-0.3f, 0.45f}, {0.15f + sway, 1.0f}, {0.38f, 0.36f}};
  ShapeKit::OutlinedPolygon(w, fin, kDeep, kRim, 0.04f);
  w.SetColor(kWater);
  w.Triangle({-0.15f, 0.44f}, {0.12f + sway, 0.88f}, {0.25f, 0.4f});
  Point tail[] = {{0.55f, 0.1f}, {1.25f, 0.6f + sway}, {1.05f, 0.05f}, {1.2f, -0.4f - sway}};
  ShapeKit::OutlinedPolygon(w, tail, kDeep, kRim, 0.04f);
  w.SetColor(kRim);
  w.ConvexPolygon(rim);
  w.SetColor(kWater);
  w.ConvexPolygon(body);
  // Pale belly and a lit back.
  w.SetColor(kLight);
  w.Ellipse({-0.45f, -0.16f}, 0.8f, 0.2f);
  w.SetColor(kDeep);
  w.Ellipse({-0.2f, 0.34f}, 0.85f, 0.14f);
  // The open jaws: a dark wedge with teeth.
  Point mouth[] = {{-1.6f, 0.06f}, {-0.92f, -0.06f}, {-1.42f, -0.3f}};
  ShapeKit::OutlinedPolygon(w, mouth, kMouth, kRim, 0.03f);
  w.SetColor(Color::White());
  for (int i = 0; i < 4; ++i) {
    const float f = static_cast<float>(i) / 4;
    // Teeth step along each lip from the front towards the corner of the jaws. f stops at 0.75, so
    // no tooth lands in the corner; at i = 2 the upper one starts at (-1.26, 0) and the lower one
    // at (-1.18, -0.175).
    const Vec2 up = Vec2{-1.56f, 0.05f} + (Vec2{-0.96f, -0.05f} - Vec2{-1.56f, 0.05f}) * f;
    const Vec2 lo = Vec2{-1.4f, -0.28f} + (Vec2{-0.96f, -0.07f} - Vec2{-1.4f, -0.28f}) * f;
    w.Triangle(up, up + Vec2{0.1f, 0}, up + Vec2{0.05f, -0.09f});
    w.Triangle(lo, lo + Vec2{0.09f, 0.03f}, lo + Vec2{0.03f, 0.08f});
  }
  // A fierce eye and gill slits.
  w.SetColor(Color::White());
  w.Ellipse({-0.98f, 0.22f}, 0.08f, 0.06f);
  w.SetColor(kMouth);
  w.Circle({-1.0f, 0.21f}, 0.04f);
  w.SetColor(kRim);
  w.Line({-1.1f, 0.32f}, {-0.86f, 0.27f}, 0.035f);
  for (int i = 0; i < 3; ++i) {
    const float x = -0.7f + 0.09f * static_cast<float>(i);
    w.Line({x, 0.16f}, {x + 0.04f, -0.08f}, 0.025f);
  }
  // Pectoral fin.
  Point pec[] = {{-0.55f, -0.2f}, {-0.1f, -0.62f - sway}, {-0.2f, -0.2f}};
  ShapeKit::OutlinedPolygon(w, pec, kDeep, kRim, 0.035f);
  // Shine streaks along the water body.
  w.SetColor(Color::White().WithAlpha(0.7f));
  w.Line({-0.95f, 0.42f}, {-0.55f, 0.5f}, 0.04f);
  w.Line({-0.35f, 0.52f}, {-0.2f, 0.53f}, 0.04f);
  // Foam on the crest and under the shark, and spray streaming back.
  for (int i = 0; i < 9; ++i) {
    const float f = static_cast<float>(i) / 8;
    // The nine blobs take curl points 0, 1, 3, 4, 6, 7, 9, 10 and 12, leaving the inner tip bare.
    // Their radius is seeded with the frame number, so this foam flickers from frame to frame.
    const Point p = curl[static_cast<size_t>(std::min(14, static_cast<int>(f * 12)))];
    const float r = 0.07f + 0.05f * EffectPainter::Noise(i, frame);
    ShapeKit::Ball(w, p + Vec2{0, 0.05f}, r, kFoam, kRim, 0.02f);
  }
  for (int i = 0; i < 10; ++i) {
    const float x = -1.0f + 0.28f * static_cast<float>(i);
    const float bob = 0.03f * std::sin(kTau * (u * 2 + 0.3f * static_cast<float>(i)));
    w.SetColor(kFoam);
    // Integer division picks a nearby swell point for the height: i = 2 takes point 3 and i = 9
    // takes point 16. The fixed seed 5 keeps each blob's size steady while it bobs.
    w.Circle({x, swell[static_cast<size_t>(std::min(16, i * 16 / 9))].y + bob},
             0.06f + 0.03f * EffectPainter::Noise(i, 5));
  }
  for (int i = 0; i < 8; ++i) {
    // Every drop makes two flights per loop, an eighth of a cycle after its neighbour. Its alpha
    // reaches 0 as f wraps from 1 to 0, which hides the jump back to the start.
    const float f = EffectPainter::Fract(u * 2 + static_cast<float>(i) / 8);
    const float n = EffectPainter::Noise(i, 77);
    const Vec2 at{1.2f + 0.5f * f, 0.5f + 0.5f * n - 0.6f * f * f};
    w.SetColor(kFoam.WithAlpha(1 - f));
    w.Circle(at, 0.05f * (1 - 0.5f * f) + 0.02f);
  }
  // Spray thrown up off the nose.
  for (int i = 0; i < 4; ++i) {
    const float f = EffectPainter::Fract(u * 2 + static_cast<float>(i) / 4);
    w.SetColor(kFoam.WithAlpha(0.9f * (1 - f)));
    w.Circle({-1.45f + 0.25f * f, -0.35f + 0.35f * f - 0.5f * f * f + 0.08f * i}, 0.04f);
  }
  return w.Build();
}

}  // namespace

BossWaveArt::BossWaveArt() : TechniqueArt(SharedCache()) {}

int BossWaveArt::LookFor(std::string_view state) const { return state == "Fly" ? 0 : -1; }
float BossWaveArt::DefaultLength(int) const { return kFlyLength; }
bool BossWaveArt::DefaultLoops(int) const { return true; }

bool BossWaveArt::Bounds(WorldBounds& out) const {
  // The box is wider than the nominal half sizes because the drawing passes them: the dorsal fin
  // peaks at y = 1.0 and the spray drifts to about x = 1.75.
  out = LocalBoxToWorld({-kHalfWidth - 0.1f, -kHalfHeight - 0.1f},
                        {kHalfWidth + 0.2f, kHalfHeight + 0.2f});
  return true;
}

void BossWaveArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  // The mesh depends only on the frame and its sampled u. Anything else that WaveMesh comes to
  // depend on must also go into the key, or different pictures would share one entry.
  const Mesh& mesh =
      Cached(Key(m.look, m.frames, m.frame), [&] { return WaveMesh(m.frame, m.sampledU()); });
  DrawLocal(ctx, mesh);
}

void AddBossWaveStates(AnimatorController& c) {
  c.State("Fly", BossWaveArt::kFlyLength).Loop();
  // A default chosen earlier is kept, so this can be added to a controller that already has
  // states.
  if (c.defaultState.empty()) c.Default("Fly");
}

}  // namespace dash::game::art
