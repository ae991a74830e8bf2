#include "game/art/dash_swirl_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/effect_painter.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr Color kWind = Color::Hex(0xC9FFF4);
constexpr Color kEdge = Color::Hex(0x3FA9A0);
constexpr Color kDust = Color::Hex(0xD9CBB0);

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// One band of the spiral from height fraction `tail` up to `head` (0 feet, 1 over the head).
// The part passing in front of the body is brighter and wider than the part behind it.
void Helix(MeshBuilder& b, float tail, float head, float spin, float radius, float fade,
           bool front) {
  if (head <= tail) return;
  const float turns = 2.2f;
  const int n = 56;
  std::vector<Point> pts;
  std::vector<float> widths;
  std::vector<Color> colors;
  for (int i = 0; i <= n; ++i) {
    float s = tail + (head - tail) * static_cast<float>(i) / n;
    float a = kTau * turns * s + spin;
    float depth = std::sin(a);  // + in front of the body
    float r = radius * (0.82f + 0.3f * s);
    pts.push_back({r * std::cos(a), 0.12f + 2.0f * s + 0.12f * depth});
    float along = static_cast<float>(i) / n;  // 0 tail, 1 head
    float shape = std::sin(std::numbers::pi_v<float> * std::pow(along, 0.7f));
    bool visible = front ? depth > -0.15f : depth <= 0.15f;
    float a0 = visible ? (front ? 0.95f : 0.4f) : 0;
    widths.push_back((front ? 0.16f : 0.1f) * shape * (0.7f + 0.3f * std::abs(depth)));
    colors.push_back(
        (front ? kWind : Color::Lerp(kWind, kEdge, 0.5f)).WithAlpha(a0 * fade * shape));
  }
  EffectPainter::Strip(b, pts, widths, colors);
}

Mesh SwirlMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(110);
  // The spiral winds up from the feet, then unwinds off the top and thins away.
  const float head = Clamp01(u / 0.55f) * 1.05f;
  const float tail = Clamp01((u - 0.3f) / 0.7f) * 1.05f;
  const float fade = u < 0.8f ? 1 : 1 - (u - 0.8f) / 0.2f;
  const float spin = -kTau * 1.6f * u;
  const float radius = 0.72f + 0.2f * u;
  for (bool front : {false, true}) {
    for (int band = 0; band < 2; ++band) {
      Helix(b, tail, head, spin + std::numbers::pi_v<float> * static_cast<float>(band), radius,
            fade, front);
    }
  }
  // Loose wisps flung out of the spiral.
  for (int i = 0; i < 6; ++i) {
    float n = EffectPainter::Noise(i, 5);
    float start = 0.1f + 0.4f * n;
    float f = Clamp01((u - start) / 0.45f);
    if (f <= 0 || f >= 1) continue;
    float y = 0.3f + 1.7f * EffectPainter::Noise(i, 6);
    float side = i % 2 ? 1.0f : -1.0f;
    Vec2 c{side * (0.7f + 0.3f * f), y + 0.2f * f};
    Color col = kWind.WithAlpha(0.8f * (1 - f));
    ShapeKit::Crescent(b, c, 0.16f + 0.08f * f, side > 0 ? -60.0f : 240.0f,
                       side > 0 ? 60.0f : 120.0f, 0.05f, col, col.WithAlpha(0));
  }
  // Dust kicked up round the feet.
  const float d = Clamp01(u / 0.7f);
  if (d < 1) {
    b.Push();
    b.Translate(0, 0.05f);
    b.Scale(1, 0.22f);
    EffectPainter::GradientRing(b, {0, 0}, 0.35f + 0.5f * d, 0.6f + 0.55f * d,
                                kDust.WithAlpha(0.55f * (1 - d)), kDust.WithAlpha(0), 40);
    b.Pop();
  }
  return b.Build();
}

constexpr LookTableArt::Look kLooks[] = {{"Swirl", DashSwirlArt::kSwirlLength, false, SwirlMesh}};

}  // namespace

DashSwirlArt::DashSwirlArt()
    : LookTableArt(KindCache<DashSwirlArt>(), kLooks, {-kHalfWidth, -0.2f}, {kHalfWidth, kHeight}) {
}

void AddDashSwirlStates(AnimatorController& c) { AddLookState(c, kLooks, "Swirl"); }

}  // namespace dash::game::art
