#include "game/art/shark_art.h"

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
constexpr Color kRim = Color::Hex(0x14222E);
constexpr Color kBack = Color::Hex(0x4F6B80);
constexpr Color kFlank = Color::Hex(0x7C97AA);
constexpr Color kBelly = Color::Hex(0xE3ECF2);
constexpr Color kDeep = Color::Hex(0x1D6AAE);
constexpr Color kWater = Color::Hex(0x3C9EDC);
constexpr Color kLight = Color::Hex(0x9FE3FF);
constexpr Color kFoam = Color::Hex(0xF2FBFF);
constexpr Color kMouth = Color::Hex(0x3A0E18);

// Where the body rides: its midline above the street line, and the swell's mean top.
constexpr float kBodyY = 0.55f;
constexpr float kWaterTop = 0.45f;

enum Look { kSwim = 0, kCut = 1, kDive = 2, kRise = 3 };

std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

// The body outline about its own centre, nose at -x; `bend` sways the tail half. `part` keeps
// the front (-1) or the back (+1) of a cut at the gills, or the whole (0).
std::vector<Point> BodyOutline(float bend, int part) {
  constexpr float kCutX = -0.3f;
  std::vector<Point> pts;
  const int n = 24;
  for (int i = 0; i < n; ++i) {
    const float a = kTau * static_cast<float>(i) / n;
    const float c = std::cos(a), s = std::sin(a);
    // Blunt nose at -x, a long back tapering toward the tail at +x.
    float x = -0.95f * c * (c > 0 ? 1.0f : 0.85f);
    const float y = s * (s > 0 ? 0.34f : 0.26f) * (1 - 0.55f * std::max(0.0f, -c));
    const float sway = bend * std::max(0.0f, x) * std::max(0.0f, x);
    if (part < 0) x = std::min(x, kCutX);
    if (part > 0) x = std::max(x, kCutX);
    pts.push_back({x, y + sway});
  }
  return pts;
}

// The shark itself, about its centre; `jaw` opens the mouth (0..1); `part` as BodyOutline's;
// `alpha` fades all of it.
void DrawShark(MeshBuilder& w, float u, float jaw, int part = 0, float alpha = 1) {
  auto fade = [alpha](Color c) { return c.WithAlpha(c.a * alpha); };
  const bool front = part <= 0, back = part >= 0;
  const float bend = 0.12f * std::sin(kTau * u);
  if (back) {
    // Tail fin at +x, swaying with the stroke.
    Point tail[] = {{0.78f, 0.02f + bend * 0.6f},
                    {1.2f, 0.5f + bend},
                    {1.05f, 0.04f + bend},
                    {1.16f, -0.3f + bend}};
    ShapeKit::OutlinedPolygon(w, tail, fade(kBack), fade(kRim), 0.045f);
    // The tall dorsal fin: what a player sees first, above the water.
    Point fin[] = {{-0.3f, 0.26f}, {0.12f + bend * 0.3f, 0.92f}, {0.34f, 0.22f}};
    ShapeKit::OutlinedPolygon(w, fin, fade(kBack), fade(kRim), 0.05f);
    w.SetColor(fade(kFlank));
    w.Triangle({-0.14f, 0.27f}, {0.09f + bend * 0.3f, 0.74f}, {0.1f, 0.26f});
  }
  std::vector<Point> rim = BodyOutline(bend, part);
  for (Point& p : rim) p = {p.x * 1.06f, p.y * 1.12f};
  w.SetColor(fade(kRim));
  w.ConvexPolygon(rim);
  std::vector<Point> body = BodyOutline(bend, part);
  w.SetColor(fade(kBack));
  w.ConvexPolygon(body);
  // A lighter flank and a pale belly under the dark back.
  if (back) {
    w.SetColor(fade(kFlank));
    w.Ellipse({0.15f, -0.02f}, 0.45f, 0.14f);
  }
  if (!front) return;
  w.SetColor(fade(kFlank));
  w.Ellipse({-0.55f, -0.02f}, 0.25f, 0.12f);
  w.SetColor(fade(kBelly));
  w.Ellipse({-0.55f, -0.14f}, 0.28f, 0.08f);
  // The mouth with its teeth, opening as it closes in.
  const float open = 0.06f + 0.12f * jaw;
  Point mouth[] = {{-0.92f, -0.04f}, {-0.56f, -0.1f}, {-0.86f, -0.1f - open}};
  ShapeKit::OutlinedPolygon(w, mouth, fade(kMouth), fade(kRim), 0.03f);
  w.SetColor(fade(Color::White()));
  for (int i = 0; i < 3; ++i) {
    const float f = static_cast<float>(i) / 3;
    const Vec2 up = Vec2{-0.88f, -0.05f} + (Vec2{-0.6f, -0.1f} - Vec2{-0.88f, -0.05f}) * f;
    w.Triangle(up, up + Vec2{0.07f, -0.01f}, up + Vec2{0.035f, -0.07f});
  }
  // A cold eye under a hard brow, and gill slits.
  w.Circle({-0.68f, 0.09f}, 0.055f);
  w.SetColor(fade(kRim));
  w.Circle({-0.69f, 0.085f}, 0.03f);
  w.Line({-0.78f, 0.17f}, {-0.58f, 0.14f}, 0.03f);
  for (int i = 0; i < 2; ++i) {
    const float x = -0.46f + 0.08f * static_cast<float>(i);
    w.Line({x, 0.1f}, {x + 0.03f, -0.08f}, 0.022f);
  }
  w.SetColor(fade(Color::White().WithAlpha(0.6f)));
  w.Line({-0.6f, 0.28f}, {-0.35f, 0.31f}, 0.035f);
}

// The swell from `x0` to `x1` with its top `lift` above the usual line, rolling with `u`; the
// wake behind the shark (toward +x) is whiter.
void DrawSwell(MeshBuilder& w, float u, float x0, float x1, float lift, float alpha) {
  constexpr int kSteps = 18;
  std::vector<Point> top;
  for (int i = 0; i <= kSteps; ++i) {
    const float f = static_cast<float>(i) / kSteps;
    const float x = x0 + (x1 - x0) * f;
    const float ends = std::min(1.0f, f / 0.15f) * std::min(1.0f, (1 - f) / 0.2f);
    // A bow wave piles up at the nose.
    const float bow = 0.14f * std::exp(-std::pow((x + 0.95f) / 0.3f, 2.0f));
    const float ripple = 0.045f * std::sin(kTau * (u * 2 + x * 1.3f));
    top.push_back({x, -0.05f + (kWaterTop - 0.05f + lift + bow + ripple) * std::sqrt(ends)});
  }
  const Color deep = kDeep.WithAlpha(alpha), water = kWater.WithAlpha(alpha);
  for (int i = 0; i < kSteps; ++i) {
    const Point& a = top[static_cast<size_t>(i)];
    const Point& b = top[static_cast<size_t>(i + 1)];
    w.Triangle({a.x, -0.05f}, {b.x, -0.05f}, b, deep, deep, water);
    w.Triangle({a.x, -0.05f}, b, a, deep, water, water);
  }
  w.SetColor(kLight.WithAlpha(alpha));
  w.Polyline(top, 0.06f);
  // Foam on the bow wave and a broken wake streaming back.
  for (int i = 0; i < 5; ++i) {
    const float n = EffectPainter::Noise(i, 11);
    w.SetColor(kFoam.WithAlpha(alpha));
    w.Circle({-1.0f + 0.12f * static_cast<float>(i), kWaterTop + 0.08f + 0.06f * n + lift},
             0.06f + 0.03f * n);
  }
  for (int i = 0; i < 7; ++i) {
    const float f = EffectPainter::Fract(u * 2 + static_cast<float>(i) / 7);
    const float x = 0.5f + 1.0f * f;
    if (x > x1 - 0.05f) continue;
    w.SetColor(kFoam.WithAlpha(alpha * (1 - f)));
    w.Ellipse({x, kWaterTop + lift + 0.02f}, 0.12f * (1 - 0.4f * f), 0.04f);
  }
}

Mesh SwimMesh(float u) {
  MeshBuilder w;
  w.SetDetailScale(110);
  w.Push();
  w.Translate(0, kBodyY + 0.04f * std::sin(kTau * u));
  DrawShark(w, u, 0.5f + 0.5f * std::sin(kTau * u));
  w.Pop();
  DrawSwell(w, u, -1.25f, 1.6f, 0, 0.88f);
  return w.Build();
}

// Out of a wave its caller raised: the swell heaves up and the shark breaks out of it, spray
// flying, into its swim.
Mesh RiseMesh(int frame, float u) {
  MeshBuilder w;
  w.SetDetailScale(110);
  const float up = 1 - (1 - u) * (1 - u);
  w.Push();
  w.Translate(0, kBodyY - 0.3f * (1 - up));
  DrawShark(w, u * 0.5f, up, 0, 0.15f + 0.85f * up);
  w.Pop();
  DrawSwell(w, u, -1.25f, 1.6f, 0.35f * std::sin(std::numbers::pi_v<float> * u), 0.92f);
  for (int i = 0; i < 10; ++i) {
    const float n = EffectPainter::Noise(i, 53 + frame % 2);
    const float x = -1.0f + 2.2f * static_cast<float>(i) / 9;
    const float h = (0.3f + 0.7f * n) * std::sin(std::numbers::pi_v<float> * u);
    ShapeKit::Ball(w, {x, kWaterTop + 0.1f + 0.9f * h}, 0.05f + 0.05f * n * (1 - u),
                   kFoam.WithAlpha(1 - 0.7f * u), kWater, 0.02f);
  }
  return w.Build();
}

// Split at the gills: the two halves spin apart above the swell and fade in a burst of spray.
Mesh CutMesh(int frame, float u) {
  MeshBuilder w;
  w.SetDetailScale(110);
  const float fade = 1 - u;
  const float rise = 0.35f * std::sin(std::numbers::pi_v<float> * u);
  for (int part : {-1, 1}) {
    const float side = static_cast<float>(part);
    w.Push();
    w.Translate(side * (0.1f + 0.6f * u), kBodyY + rise);
    w.Rotate(side * -55 * u);
    DrawShark(w, 0.25f, 1, part, fade);
    w.Pop();
  }
  // The slash that cut it, fading fast.
  w.SetColor(Color::White().WithAlpha(std::max(0.0f, 1 - 2 * u)));
  w.Line({-0.1f, kBodyY + 0.75f}, {-0.5f, kBodyY - 0.45f}, 0.1f * (1 - u) + 0.02f);
  // Spray thrown up and out, falling back.
  for (int i = 0; i < 12; ++i) {
    const float n = EffectPainter::Noise(i, 31 + frame % 2);
    const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 11;
    const float r = 0.3f + 1.0f * u * (0.6f + 0.4f * n);
    const Vec2 at{-0.3f + r * std::cos(a), kBodyY + 0.8f * r * std::sin(a) - 0.6f * u * u};
    ShapeKit::Ball(w, at, (0.09f + 0.05f * n) * (1 - 0.6f * u), kFoam.WithAlpha(fade),
                   kWater.WithAlpha(fade), 0.02f);
  }
  DrawSwell(w, u, -1.25f, 1.6f, 0.12f * (1 - u), 0.88f * (1 - 0.6f * u));
  return w.Build();
}

// Under the swell: the body sinks behind the water and fades, the fin last; foam spreads where it
// went.
Mesh DiveMesh(float u) {
  MeshBuilder w;
  w.SetDetailScale(110);
  w.Push();
  w.Translate(-0.3f * u, kBodyY - 0.45f * u);
  w.Rotate(18 * u);
  DrawShark(w, 0.5f, 0, 0, 1 - u);
  w.Pop();
  DrawSwell(w, u, -1.25f, 1.6f, 0.1f * std::sin(std::numbers::pi_v<float> * u), 0.95f);
  for (int i = 0; i < 4; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const float f = std::clamp(u * 1.3f - 0.25f * static_cast<float>(i / 2), 0.0f, 1.0f);
    w.SetColor(kFoam.WithAlpha(1 - f));
    w.Ellipse({-0.4f + side * (0.2f + 0.9f * f), kWaterTop + 0.05f}, 0.2f * (1 - 0.4f * f), 0.06f);
  }
  return w.Build();
}

}  // namespace

SharkArt::SharkArt() : TechniqueArt(SharedCache()) {}

int SharkArt::LookFor(std::string_view state) const {
  if (state == "Swim") return kSwim;
  if (state == "Cut") return kCut;
  if (state == "Dive") return kDive;
  if (state == "Rise") return kRise;
  return -1;
}

float SharkArt::DefaultLength(int look) const {
  switch (look) {
    case kCut:
      return kCutLength;
    case kDive:
      return kDiveLength;
    case kRise:
      return kRiseLength;
    default:
      return kSwimLength;
  }
}

bool SharkArt::DefaultLoops(int look) const { return look == kSwim; }

bool SharkArt::Bounds(WorldBounds& out) const {
  out = LocalBoxToWorld({-2.2f, -1.2f}, {2.2f, 2.4f});
  return true;
}

void SharkArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  const Mesh& mesh = Cached(Key(m.look, m.frames, m.frame), [&] {
    const float u = m.sampledU();
    if (m.look == kCut) return CutMesh(m.frame, u);
    if (m.look == kDive) return DiveMesh(u);
    if (m.look == kRise) return RiseMesh(m.frame, u);
    return SwimMesh(u);
  });
  DrawLocal(ctx, mesh);
}

void AddSharkStates(AnimatorController& c) {
  c.State("Rise", SharkArt::kRiseLength).Next("Swim");
  c.State("Swim", SharkArt::kSwimLength).Loop();
  c.State("Cut", SharkArt::kCutLength);
  c.State("Dive", SharkArt::kDiveLength);
  if (c.defaultState.empty()) c.Default("Rise");
}

}  // namespace dash::game::art
