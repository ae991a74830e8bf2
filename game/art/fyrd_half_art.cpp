/*
 * Paints one half of a split stone seal sliding into place and lighting up. Both meshes are built
 * as the left half and DrawMoment mirrors them for the right one, so `left` affects placement and
 * bounds but not the cached pictures. The stone is one mesh for the whole animation, while the
 * runes are cached by frame because their light changes. DrawMoment turns the progress u into
 * slide, fade and glow, then draws stone and runes with the same transform and tint.
 */
#include "game/art/fyrd_half_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kRad = std::numbers::pi_v<float> / 180;
constexpr float kR = FyrdHalfArt::kRadius;
constexpr float kCy = FyrdHalfArt::kCentreHeight;
constexpr Color kInk = Color::Hex(0x15131C);
constexpr Color kStone = Color::Hex(0x9C968A);
constexpr Color kRune = Color::Hex(0xFFD36B);

std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Points of the left half disc between radii, from the top round to the bottom.
std::vector<Point> HalfArc(float r, Vec2 c) {
  // 25 points, 7.5 degrees apart, from 90 to 270 degrees: i = 12 gives 180, the leftmost point.
  std::vector<Point> pts;
  for (int i = 0; i <= 24; ++i) {
    const float a = (90 + 180.0f * static_cast<float>(i) / 24) * kRad;
    pts.push_back(c + Vec2{r * std::cos(a), r * std::sin(a)});
  }
  return pts;
}

// The polygon's closing edge, from the last point back to the first, is the straight split side. A
// half disc is convex, as the call needs.
void HalfDisc(MeshBuilder& b, float r, Vec2 c) {
  std::vector<Point> pts = HalfArc(r, c);
  b.ConvexPolygon(pts);
}

// The carved stone (the left half; the right half is drawn mirrored), standing on a plinth.
Mesh StoneMesh() {
  MeshBuilder b;
  b.SetDetailScale(90);
  const Vec2 c{0, kCy};
  b.SetColor(Color::Black().WithAlpha(0.25f));
  b.Ellipse({-kR * 0.5f, 0.02f}, kR * 0.7f, 0.09f);
  // Plinth.
  b.SetColor(kInk);
  // Painted before the disc, whose lowest point is 1.35 - 1.2 = 0.15, so the disc's foot overlaps
  // the front of the plinth.
  b.RoundedRectangle(-kR * 0.95f, 0, kR * 0.98f, 0.32f, 0.05f);
  b.SetColor(ShapeKit::Shade(kStone, 0.7f));
  b.RoundedRectangle(-kR * 0.92f, 0.03f, kR * 0.92f, 0.26f, 0.04f);
  b.SetColor(ShapeKit::Shade(kStone, 0.85f));
  b.Rectangle(-kR * 0.92f, 0.2f, kR * 0.92f, 0.07f);
  // The half disc: outline, shaded body, lit face, carved rings.
  b.SetColor(kInk);
  HalfDisc(b, kR + 0.04f, c + Vec2{0.0f, 0});
  b.SetColor(ShapeKit::Shade(kStone, 0.72f));
  HalfDisc(b, kR, c);
  b.SetColor(kStone);
  HalfDisc(b, kR * 0.92f, c + Vec2{-0.02f, 0.03f});
  b.SetColor(ShapeKit::Shade(kStone, 0.74f));
  b.Arc(c, kR * 0.7f, kR * 0.78f, 90, 180);
  b.Arc(c, kR * 0.3f, kR * 0.36f, 90, 180);
  // The broken edge: a dark seam with chips where the seal was split.
  b.SetColor(kInk);
  Point seam[] = {c + Vec2{0, kR},
                  c + Vec2{-0.06f, kR * 0.6f},
                  c + Vec2{0.0f, kR * 0.25f},
                  c + Vec2{-0.07f, -kR * 0.1f},
                  c + Vec2{0, -kR * 0.5f},
                  c + Vec2{-0.05f, -kR}};
  b.Polyline(seam, 0.06f);
  b.SetColor(ShapeKit::Tint(kStone, 0.3f));
  b.Arc(c, kR * 0.8f, kR * 0.88f, 110, 50);
  return b.Build();
}

// The runes in the carved ring and the light spilling from the split edge, `glow` 0..1.
Mesh RuneMesh(float glow, float u) {
  MeshBuilder b;
  b.SetDetailScale(90);
  const Vec2 c{0, kCy};
  // With glow at 0 the runes still show at 0.35 strength, so they are visible while the stone
  // slides in.
  const Color lit = kRune.WithAlpha(0.35f + 0.65f * glow);
  for (int i = 0; i < 5; ++i) {
    // Angles 108 to 252 in steps of 36 keep the end runes 18 degrees clear of the split edge.
    // Their radius factor 0.53 lies between the carved rings, which end at 0.36 and start again at
    // 0.7.
    const float a = 108 + 36.0f * static_cast<float>(i);
    const Vec2 at = c + Vec2{std::cos(a * kRad), std::sin(a * kRad)} * (kR * 0.53f);
    b.Push();
    b.Translate(at.x, at.y);
    // Points local x away from the disc's centre, so the stem lies along the ring and the bar
    // crosses it.
    b.Rotate(a);
    b.SetColor(lit);
    b.Rectangle(-0.03f, -0.1f, 0.06f, 0.2f);
    b.Rectangle(-0.09f, i % 2 ? 0.02f : -0.08f, 0.18f, 0.05f);
    b.Pop();
  }
  b.SetColor(lit);
  b.Arc(c, kR * 0.1f, kR * 0.22f, 90, 180);
  if (glow > 0) {
    // Light pouring from the split edge, towards the other half.
    EffectPainter::Glow(b, c + Vec2{0.05f, 0}, kR * (0.6f + 0.5f * glow),
                        kRune.WithAlpha(0.45f * glow));
    for (int i = 0; i < 4; ++i) {
      const float f = EffectPainter::Fract(u * 1.5f + static_cast<float>(i) / 4);
      const float y = kCy + (static_cast<float>(i) - 1.5f) * 0.45f;
      b.SetColor(Color::White().WithAlpha(0.9f * glow * (1 - f)));
      b.Star({0.1f + 0.5f * f, y + 0.3f * f}, 4, 0.07f, 0.02f, 45);
    }
  }
  return b.Build();
}

}  // namespace

FyrdHalfArt::FyrdHalfArt() : TechniqueArt(SharedCache()) {}

int FyrdHalfArt::LookFor(std::string_view state) const { return state == "Show" ? 0 : -1; }
float FyrdHalfArt::DefaultLength(int) const { return kShowLength; }
bool FyrdHalfArt::DefaultLoops(int) const { return false; }

bool FyrdHalfArt::Bounds(WorldBounds& out) const {
  // The outer side needs the radius plus the full slide, 1.2 + 0.1 + 1 = 2.3. The inner side
  // leaves room for the star sparks, whose centres drift to x = 0.6.
  const float outer = kR + 0.1f + kSlide, inner = 0.8f;
  out = left ? LocalBoxToWorld({-outer, -0.1f}, {inner, kCy + kR + 0.2f})
             : LocalBoxToWorld({-inner, -0.1f}, {outer, kCy + kR + 0.2f});
  return true;
}

void FyrdHalfArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  const float u = m.sampledU();
  // Slides in over the first 60 % while it fades up, then the runes flare and settle lit.
  const float slide = Clamp01(u / 0.6f);
  // Cubic ease-out: at u = 0.3 slide is 0.5 and eased is 0.875, so dx is already down to -0.125
  // and the half arrives gently.
  const float eased = 1 - (1 - slide) * (1 - slide) * (1 - slide);
  const float dx = -kSlide * (1 - eased);
  const float alpha = 0.2f + 0.8f * Clamp01(u / 0.35f);
  const float flare = u < 0.6f ? 0 : std::sin(std::numbers::pi_v<float> * (u - 0.6f) / 0.4f);
  // The flare peaks at u = 0.8 and is back at 0 by u = 1. The second term has reached 0.5 by then,
  // which leaves the held last frame half lit.
  const float glow = u < 0.6f ? 0 : std::max(flare, 0.5f * Clamp01((u - 0.6f) / 0.2f));
  Affine2D local = Affine2D::Translation(dx, 0);
  // The mirror is applied after the slide, so it flips dx too and the right half comes in from +x.
  // With the factors swapped, both halves would come from the left.
  if (!left) local = Affine2D::Scaling(-1, 1) * local;
  const Affine2D world = LocalToWorld() * local;
  const Color tint = color.WithAlpha(color.a * alpha);
  // The key is constant because StoneMesh takes no input. Its last number, 1 here and 2 for the
  // runes, keeps the two layers apart.
  const Mesh& stone = Cached(Key(0, 1, 0, 1), [] { return StoneMesh(); });
  if (!stone.Empty()) ctx.DrawMesh(stone, world, tint);
  const Mesh& runes = Cached(Key(m.look, m.frames, m.frame, 2), [&] { return RuneMesh(glow, u); });
  if (!runes.Empty()) ctx.DrawMesh(runes, world, tint);
}

void AddFyrdHalfStates(AnimatorController& c) {
  c.State("Show", FyrdHalfArt::kShowLength);
  if (c.defaultState.empty()) c.Default("Show");
}

}  // namespace dash::game::art
