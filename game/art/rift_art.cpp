#include "game/art/rift_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr Color kVoid = Color::Hex(0x1A0B2E);
constexpr Color kViolet = Color::Hex(0x8F4DFF);
constexpr Color kLilac = Color::Hex(0xD7B8FF);
constexpr Color kSeam = Color::Hex(0xFBF6FF);

std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

// The tear, opened to `open` (0 shut, 1 full width); `t` drives the pulse and the motes.
Mesh RiftMesh(float open, float t) {
  MeshBuilder b;
  b.SetDetailScale(120);
  const float h = RiftArt::kHeight;
  const float w = RiftArt::kHalfWidth * open;
  const float mid = h * 0.5f;
  EffectPainter::Glow(b, {0, mid}, 1.3f * (0.3f + 0.7f * open), kViolet.WithAlpha(0.35f));
  // A lens of void with jagged edges: wider in the middle, pointed at both ends.
  const int n = 14;
  auto edge = [&](int i, float side, float scale) {
    const float f = static_cast<float>(i) / n;
    const float bulge = std::sin(f * std::numbers::pi_v<float>);
    const float jag = (EffectPainter::Noise(i, side > 0 ? 3 : 4) - 0.5f) * 0.12f * open;
    return Point{side * (w * bulge * scale + jag * bulge), f * h};
  };
  for (int layer = 0; layer < 3; ++layer) {
    const float scale = 1.25f - 0.35f * static_cast<float>(layer);
    const Color c = layer == 0 ? kViolet.WithAlpha(0.7f) : layer == 1 ? kLilac : kVoid;
    for (int i = 0; i < n; ++i) {
      const Point l0 = edge(i, -1, scale), l1 = edge(i + 1, -1, scale);
      const Point r0 = edge(i, 1, scale), r1 = edge(i + 1, 1, scale);
      b.SetColor(c);
      b.Quad(l0, r0, r1, l1);
    }
  }
  // The white seam down the middle, pulsing.
  const float pulse = 0.5f + 0.5f * std::sin(kTau * t * 2);
  b.SetColor(kSeam.WithAlpha(0.6f + 0.4f * pulse));
  b.Quad({-0.03f, h * 0.08f}, {0.03f, h * 0.08f}, {0.05f * open + 0.02f, h * 0.92f},
         {-0.05f * open - 0.02f, h * 0.92f});
  // Crackles along the rim.
  for (int i = 0; i < 3; ++i) {
    const float y = h * (0.25f + 0.25f * static_cast<float>(i));
    const float side = i % 2 ? 1.0f : -1.0f;
    EffectPainter::Lightning(b, {side * w * 0.9f, y}, {side * (w + 0.35f), y + 0.2f}, 0.06f, 3,
                             i + static_cast<int>(t * 10), 0.03f, kLilac.WithAlpha(open));
  }
  // Motes drawn in from around it.
  for (int i = 0; i < 8; ++i) {
    const float f = EffectPainter::Fract(t * 0.9f + static_cast<float>(i) / 8);
    const float a = kTau * EffectPainter::Noise(i, 9);
    const float r = 0.9f * (1 - f) + 0.1f;
    const Vec2 at{std::cos(a) * r, mid + std::sin(a) * r * 1.3f};
    b.SetColor(kLilac.WithAlpha(open * f));
    b.Circle(at, 0.04f + 0.03f * f);
  }
  return b.Build();
}

}  // namespace

RiftArt::RiftArt() : TechniqueArt(SharedCache()) {}

int RiftArt::LookFor(std::string_view state) const {
  if (state == "RiftraStart") return 0;
  if (state == "RiftraLoop") return 1;
  if (state == "RiftraEnd") return 2;
  if (state == "RiftraEndWithoutHide") return 3;
  return -1;
}

float RiftArt::DefaultLength(int look) const {
  const float lengths[] = {kStartLength, kLoopLength, kEndLength, kMoveLength};
  return lengths[std::clamp(look, 0, 3)];
}
bool RiftArt::DefaultLoops(int look) const { return look == 1; }

bool RiftArt::Bounds(WorldBounds& out) const {
  out = LocalBoxToWorld({-1.4f, -0.2f}, {1.4f, kHeight + 0.4f});
  return true;
}

void RiftArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  const float u = m.sampledU();
  const float open = m.look == 0 ? u : m.look == 1 ? 1 : 1 - u;
  DrawLocal(ctx, Cached(Key(m.look, m.frames, m.frame),
                        [&] { return RiftMesh(open, m.look == 1 ? u : u * 0.3f); }));
}

void AddRiftStates(AnimatorController& c) {
  c.State("RiftraStart", RiftArt::kStartLength);
  c.State("RiftraLoop", RiftArt::kLoopLength).Loop();
  c.State("RiftraEnd", RiftArt::kEndLength);
  c.State("RiftraEndWithoutHide", RiftArt::kMoveLength);
  c.Default("RiftraStart");
}

}  // namespace dash::game::art
