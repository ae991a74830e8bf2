/*
 * Draws two violet pictures for slowed time: an animated aura round a fighter and a still tint for
 * the whole screen. The aura is a function of the progress u through its loop, and each sampled
 * frame is cached for all auras to share. The tint has no motion, so it is built once and handed
 * out again on later calls. Both are plain meshes whose glow comes from blending alpha between
 * vertices.
 */
#include "game/art/slow_time_aura_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr Color kViolet = Color::Hex(0x9A6BFF);
constexpr Color kLilac = Color::Hex(0xE3D4FF);
constexpr Color kMagenta = Color::Hex(0xE06BDF);

std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

Mesh AuraMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(100);
  const float r = SlowTimeAuraArt::kRadius;
  // One full sine turn per pass makes the size the same at u = 0 and u = 1, so the loop has no
  // jump. The factor stays between 0.97 and 1.03.
  const float breathe = 1 + 0.03f * std::sin(kTau * u);
  b.Push();
  b.Translate(0, SlowTimeAuraArt::kCentreHeight);
  // A soft inner haze and the glowing rim.
  EffectPainter::GradientRing(b, {0, 0}, 0, r * 0.78f * breathe, kViolet.WithAlpha(0.0f),
                              kViolet.WithAlpha(0.14f), 48);
  EffectPainter::GradientRing(b, {0, 0}, r * 0.78f * breathe, r * 0.93f * breathe,
                              kViolet.WithAlpha(0.14f), kMagenta.WithAlpha(0.5f), 64);
  EffectPainter::GradientRing(b, {0, 0}, r * 0.93f * breathe, r * breathe, kMagenta.WithAlpha(0.5f),
                              kViolet.WithAlpha(0), 64);
  b.SetColor(kLilac.WithAlpha(0.7f));
  b.Ring({0, 0}, r * 0.9f * breathe, r * 0.915f * breathe, 64);
  // Twelve clock marks that creep round one mark per pass, so the loop joins up.
  const float creep = -30 * u;
  for (int i = 0; i < 12; ++i) {
    float a = (creep + 30.0f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180;
    Vec2 d{std::cos(a), std::sin(a)};
    float len = i % 3 == 0 ? 0.16f : 0.08f;
    Vec2 from = d * (r * 0.82f * breathe), to = d * (r * 0.82f * breathe - len);
    b.SetColor(kLilac.WithAlpha(i % 3 == 0 ? 0.9f : 0.6f));
    b.Line(from, to, i % 3 == 0 ? 0.05f : 0.03f);
  }
  // Ripples spreading out from the body, two per pass.
  for (int i = 0; i < 2; ++i) {
    float f = EffectPainter::Fract(u * 2 + static_cast<float>(i) * 0.5f);
    // The radius grows from 0.45 to 1.05 of r as f runs from 0 to 1. The sine below makes the
    // ripple transparent at both ends, which hides its jump back to the start.
    float rr = r * (0.45f + 0.6f * f);
    float a = std::sin(std::numbers::pi_v<float> * f) * 0.45f;
    EffectPainter::GradientRing(b, {0, 0}, rr - 0.06f, rr, kLilac.WithAlpha(0), kLilac.WithAlpha(a),
                                56);
    EffectPainter::GradientRing(b, {0, 0}, rr, rr + 0.05f, kLilac.WithAlpha(a), kLilac.WithAlpha(0),
                                56);
  }
  // Motes drifting slowly up.
  for (int i = 0; i < 7; ++i) {
    // The sevenths spread the motes evenly over the climb from -0.8 r to 0.8 r, and each fades out
    // at both ends so its restart is not seen.
    float f = EffectPainter::Fract(u + static_cast<float>(i) / 7);
    float x = (EffectPainter::Noise(i, 60) * 2 - 1) * r * 0.7f;
    float y = -r * 0.8f + 1.6f * r * f;
    float a = std::sin(std::numbers::pi_v<float> * f) * 0.85f;
    b.SetColor(kLilac.WithAlpha(a));
    b.Star({x, y}, 4, 0.07f, 0.02f, 45);
  }
  b.Pop();
  return b.Build();
}

Mesh TintMesh() {
  MeshBuilder b;
  b.SetDetailScale(60);
  const float hw = 8, hh = 4.5f;
  const Color rim = Color::Hex(0x6E1B5E).WithAlpha(0.62f);
  const Color mid = Color::Hex(0x6A36B0).WithAlpha(0.24f);
  const Color haze = Color::Hex(0x7A4FD0).WithAlpha(0.08f);
  // Directions round the screen, the corners included so the rim reaches right into them.
  std::vector<float> angles;
  for (int i = 0; i < 64; ++i) angles.push_back(kTau * static_cast<float>(i) / 64);
  // The corner lies at about 29.4 degrees, between the even steps at 28.1 and 33.75. Without it a
  // straight edge would join those two and leave the corner bare.
  const float corner = std::atan2(hh, hw);
  for (float c : {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner,
                  kTau - corner}) {
    angles.push_back(c);
  }
  // The corners were appended last, but the loop below joins neighbours in the list, so the angles
  // must be in order.
  std::sort(angles.begin(), angles.end());
  // Follows the direction until it meets the nearer side of the rectangle: angle 0 gives (8, 0)
  // and the corner angle gives (8, 4.5). A direction parallel to a side gets a huge distance
  // instead of a division by zero, so the other side wins.
  auto edge = [&](float a) {
    Vec2 d{std::cos(a), std::sin(a)};
    float t = std::min(std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e9f,
                       std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e9f);
    return Point{d.x * t, d.y * t};
  };
  auto oval = [&](float a, float k) { return Point{hw * k * std::cos(a), hh * k * std::sin(a)}; };
  const size_t n = angles.size();
  for (size_t i = 0; i < n; ++i) {
    // The modulo joins the last direction to the first and closes the ring.
    float a0 = angles[i], a1 = angles[(i + 1) % n];
    Point e0 = edge(a0), e1 = edge(a1);
    Point m0 = oval(a0, 0.86f), m1 = oval(a1, 0.86f);
    Point i0 = oval(a0, 0.6f), i1 = oval(a1, 0.6f);
    b.Triangle(e0, e1, m1, rim, rim, mid);
    b.Triangle(e0, m1, m0, rim, mid, mid);
    b.Triangle(m0, m1, i1, mid, mid, haze);
    b.Triangle(m0, i1, i0, mid, haze, haze);
    b.Triangle({0, 0}, i0, i1, haze, haze, haze);
  }
  return b.Build();
}

}  // namespace

SlowTimeAuraArt::SlowTimeAuraArt() : TechniqueArt(SharedCache()) {}

int SlowTimeAuraArt::LookFor(std::string_view state) const { return state == "Aura" ? 0 : -1; }

float SlowTimeAuraArt::DefaultLength(int) const { return kAuraLength; }
bool SlowTimeAuraArt::DefaultLoops(int) const { return true; }

bool SlowTimeAuraArt::Bounds(WorldBounds& out) const {
  // The rim swells to 1.03 of the radius, so the box is taken 5% larger: 1.3125 units each way
  // from the centre.
  const float r = kRadius * 1.05f;
  out = LocalBoxToWorld({-r, kCentreHeight - r}, {r, kCentreHeight + r});
  return true;
}

void SlowTimeAuraArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  DrawLocal(ctx, Cached(Key(0, m.frames, m.frame), [&] { return AuraMesh(m.sampledU()); }));
}

void AddSlowTimeAuraStates(AnimatorController& c) {
  c.State("Aura", SlowTimeAuraArt::kAuraLength).Loop();
  if (c.defaultState.empty()) c.Default("Aura");
}

Sprite SlowTimeTint() {
  static const Sprite sprite = MakeSprite(TintMesh());
  return sprite;
}

}  // namespace dash::game::art
