/*
 * Draws a one-shot gust whose whole look follows from one progress value u running from 0 to 1.
 * GustMesh lays the parts from back to front: glow, dust at the foot, nine wind bands, then
 * leaves. DrawMoment passes it to Cached as the builder for the current frame's key, and one cache
 * serves all instances.
 */
#include "game/art/wind_gust_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr Color kDeep = Color::Hex(0x2C6E73);
constexpr Color kMint = Color::Hex(0x9DF2DC);
constexpr Color kPale = Color::Hex(0xF0FFFA);
constexpr Color kDust = Color::Hex(0xB89A6A);
constexpr Color kLeaf = Color::Hex(0x6FBF4A);

std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

Mesh GustMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(100);
  // Swells in over the first fifth, frays out over the last quarter.
  const float grow = std::clamp(u / 0.2f, 0.0f, 1.0f);
  const float fade = std::clamp((1 - u) / 0.25f, 0.0f, 1.0f);
  // The product lets one alpha serve both ends of the clip: at u = 0.1 grow is 0.5 and fade is 1,
  // at u = 0.9 grow is 1 and fade is 0.4.
  const float a = grow * fade;
  // The column starts at 40 percent of its height and does not shrink at the end; there it goes by
  // alpha alone.
  const float h = WindGustArt::kHeight * (0.4f + 0.6f * grow);
  EffectPainter::Glow(b, {0, h * 0.5f}, 1.1f, kMint.WithAlpha(0.3f * a));
  // Dust kicked up at the foot.
  for (int i = 0; i < 5; ++i) {
    const float x = (EffectPainter::Noise(i, 3) - 0.5f) * 1.4f;
    EffectPainter::Puff(b, {x, 0.1f}, 0.16f + 0.06f * EffectPainter::Noise(i, 9),
                        kDust.WithAlpha(0.55f * a), ShapeKit::Tint(kDust, 0.4f).WithAlpha(0.6f * a));
  }
  // The column: bands of wind swept round it, each a crescent seen edge-on, turning with time.
  const int bands = 9;
  for (int k = 0; k < bands; ++k) {
    const float f = (static_cast<float>(k) + 0.5f) / bands;
    const float y = h * f;
    const float r = 0.2f + 0.5f * f;
    // Two and a half turns over the clip; the f term sets higher bands further round, which twists
    // the column.
    const float turn = 360 * (u * 2.5f + f * 0.6f);
    b.Push();
    b.Translate(0, y);
    // Squashing after the move flattens the circle into a tilted ring without shifting the band's
    // height.
    b.Scale(1, 0.28f);
    ShapeKit::Crescent(b, {0, 0}, r + 0.06f, turn, turn + 220, 0.55f, kDeep.WithAlpha(0.95f * a),
                       kDeep.WithAlpha(0.35f * a));
    ShapeKit::Crescent(b, {0, 0}, r, turn, turn + 200, 0.42f, kMint.WithAlpha(a),
                       kMint.WithAlpha(0.4f * a));
    ShapeKit::Crescent(b, {0, 0}, r - 0.04f, turn + 20, turn + 150, 0.16f, kPale.WithAlpha(a),
                       kPale.WithAlpha(0));
    b.Pop();
  }
  // Leaves caught in the whirl.
  for (int i = 0; i < 4; ++i) {
    // The quarter steps spread the leaves along the climb, and Fract sends a leaf that reaches the
    // top back to the foot.
    const float t = EffectPainter::Fract(u * 1.5f + static_cast<float>(i) * 0.25f);
    const float ang = kTau * (t * 2 + static_cast<float>(i) * 0.3f);
    const float r = 0.25f + 0.45f * t;
    const Vec2 at{r * std::cos(ang), h * t};
    b.SetColor(kLeaf.WithAlpha(a));
    b.Ellipse({at.x, at.y}, 0.07f, 0.035f);
  }
  return b.Build();
}

}  // namespace

WindGustArt::WindGustArt() : TechniqueArt(SharedCache()) {}

int WindGustArt::LookFor(std::string_view state) const { return state == "Gust" ? 0 : -1; }

float WindGustArt::DefaultLength(int) const { return kGustLength; }
bool WindGustArt::DefaultLoops(int) const { return false; }

bool WindGustArt::Bounds(WorldBounds& out) const {
  out = LocalBoxToWorld({-kHalfWidth, 0}, {kHalfWidth, kHeight});
  return true;
}

void WindGustArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  // The mesh is shared under this key, so it may depend only on the sampled u, not on anything
  // particular to this instance.
  DrawLocal(ctx, Cached(Key(0, m.frames, m.frame), [&] { return GustMesh(m.sampledU()); }));
}

void AddWindGustStates(AnimatorController& c) {
  c.State("Gust", WindGustArt::kGustLength);
  // A default chosen earlier is kept.
  if (c.defaultState.empty()) c.Default("Gust");
}

}  // namespace dash::game::art
