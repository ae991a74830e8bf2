#include "game/art/wind_blade_art.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr Vec2 kHub{0.27f, 0};  // centre of the spinning crescent
constexpr float kRadius = 0.3f;
constexpr Color kEdge = Color::Hex(0x167078);
constexpr Color kMint = Color::Hex(0x86EBD6);
constexpr Color kPale = Color::Hex(0xE4FFFB);

std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

// The crescent, turned by the renderer about its centre: a sharp-horned sickle of wind with a
// dark rim that keeps it readable on a pale street, and thin echoes behind it as a fast spin
// leaves on the eye. Turning clockwise, each arc's leading end (its last angle) is its lowest.
Mesh BladeMesh() {
  MeshBuilder b;
  b.SetDetailScale(140);
  EffectPainter::Glow(b, {0, 0}, kRadius * 0.9f, kMint.WithAlpha(0.22f));
  for (int echo = 2; echo >= 1; --echo) {
    const float lag = 55.0f * static_cast<float>(echo);
    const float a = 0.6f / static_cast<float>(echo);
    ShapeKit::Crescent(b, {0, 0}, kRadius * (1 - 0.08f * static_cast<float>(echo)), 150 + lag, lag,
                       0.06f, kMint.WithAlpha(a), kMint.WithAlpha(0));
  }
  ShapeKit::Crescent(b, {0, 0}, kRadius + 0.04f, 172, -4, 0.27f, kEdge, kEdge.WithAlpha(0.2f));
  ShapeKit::Crescent(b, {0, 0}, kRadius, 165, 0, 0.2f, kMint, kMint.WithAlpha(0.6f));
  ShapeKit::Crescent(b, {0, 0}, kRadius - 0.015f, 150, 4, 0.1f, Color::White(),
                     kPale.WithAlpha(0.4f));
  return b.Build();
}

// The trail: wind lines streaming back from the blade, rippling once per clip, with wisps
// peeling off them.
Mesh TrailMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(120);
  const float tailX = -WindBladeArt::kHalfWidth + 0.02f;
  for (int r = 0; r < 3; ++r) {
    const float y0 = (static_cast<float>(r) - 1) * 0.17f;
    const float head = kHub.x - (r == 1 ? 0.12f : 0.2f);
    const float phase = u + static_cast<float>(r) * 0.33f;
    std::vector<Point> pts;
    std::vector<float> widths, edge;
    std::vector<Color> colors, rim;
    const int n = 10;
    for (int i = 0; i <= n; ++i) {
      float f = static_cast<float>(i) / n;  // 0 at the blade, 1 at the tail
      float x = head + (tailX + (r == 1 ? 0 : 0.14f) - head) * f;
      float wave = 0.045f * std::sin(kTau * (phase - f * 0.9f)) * f;
      pts.push_back({x, y0 * (1 - 0.3f * f) + wave});
      // Pointed where it leaves the blade, fullest just behind it, thinning to the tail.
      float body = f < 0.18f ? f / 0.18f : 1 - (f - 0.18f) / 0.82f;
      float w = (r == 1 ? 0.085f : 0.06f) * body + 0.006f;
      widths.push_back(w);
      edge.push_back(w + 0.03f * body);
      colors.push_back(Color::Lerp(Color::White(), kMint.WithAlpha(0), f));
      rim.push_back(Color::Lerp(kEdge.WithAlpha(0.55f), kEdge.WithAlpha(0), f));
    }
    EffectPainter::Strip(b, pts, edge, rim);
    EffectPainter::Strip(b, pts, widths, colors);
  }
  for (int i = 0; i < 4; ++i) {
    float f = EffectPainter::Fract(u + static_cast<float>(i) * 0.25f);
    float x = kHub.x - 0.3f - 0.45f * f;
    float y = (i % 2 ? 1.0f : -1.0f) * (0.2f + 0.08f * f);
    Color c = kPale.WithAlpha(0.8f * (1 - f));
    ShapeKit::Crescent(b, {x, y}, 0.07f + 0.04f * f, i % 2 ? 210.0f : 150.0f,
                       i % 2 ? 330.0f : 30.0f, 0.025f, c, c.WithAlpha(0));
  }
  return b.Build();
}

}  // namespace

WindBladeArt::WindBladeArt() : TechniqueArt(SharedCache()) {}

int WindBladeArt::LookFor(std::string_view state) const { return state == "Fly" ? 0 : -1; }

float WindBladeArt::DefaultLength(int) const { return kFlyLength; }
bool WindBladeArt::DefaultLoops(int) const { return true; }

bool WindBladeArt::Bounds(WorldBounds& out) const {
  out = LocalBoxToWorld({-kHalfWidth, -kHalfHeight}, {kHalfWidth, kHalfHeight});
  return true;
}

void WindBladeArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  DrawLocal(ctx, Cached(Key(1, m.frames, m.frame), [&] { return TrailMesh(m.sampledU()); }));
  // The spin is continuous, not sampled: a 60 fps frame shows its own angle.
  const float turn = -360 * kTurnsPerSecond * m.stateTime;
  DrawLocal(ctx, Cached(Key(0, 0, 0), BladeMesh),
            Affine2D::Translation(kHub.x, kHub.y) * Affine2D::Rotation(turn));
}

void AddWindBladeStates(AnimatorController& c) {
  c.State("Fly", WindBladeArt::kFlyLength).Loop();
  if (c.defaultState.empty()) c.Default("Fly");
}

}  // namespace dash::game::art
