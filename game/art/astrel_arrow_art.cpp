/*
 * Draws a glowing arrow as a short looping animation. DrawMoment looks up a mesh by look, frame
 * count and frame, and ArrowMesh builds it only when the cache asks for it. The one state, "Fly",
 * is look 0, and the helper at the end adds that same state to an animator.
 */
#include "game/art/astrel_arrow_art.h"

#include <cmath>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr Color kInk = Color::Hex(0x15131C);
constexpr Color kSky = Color::Hex(0x5CC8FF);
constexpr Color kPale = Color::Hex(0xDDF6FF);

// The static pointer gives every arrow one cache, so a frame built for one can serve the others.
std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

// Drawn along -x (the head at -x), then turned 45 degrees so it points along (-1, -1).
Mesh ArrowMesh(int frame, float u) {
  MeshBuilder b;
  b.SetDetailScale(160);
  // Later shapes are laid out along the x axis and turned by this: the head at (-0.62, 0) lands
  // near (-0.44, -0.44).
  b.Rotate(45);
  const float head = -0.62f, tail = 0.55f;
  // A trail of light behind, motes drifting off it.
  Point trail[] = {{tail - 0.05f, 0}, {tail + 0.55f, 0}};
  ShapeKit::Ribbon(b, trail, 0.16f, 0.0f, kSky.WithAlpha(0.55f), kSky.WithAlpha(0));
  for (int i = 0; i < 5; ++i) {
    // The five motes are a fifth of the cycle apart: at u = 0.5 the fourth one has f = 0.1. Each
    // fades to clear as f nears 1, which hides its jump back to the start.
    const float f = EffectPainter::Fract(u + static_cast<float>(i) / 5);
    const float y = (EffectPainter::Noise(i, 3) - 0.5f) * 0.2f * (0.4f + f);
    b.SetColor(kPale.WithAlpha(0.9f * (1 - f)));
    b.Star({tail + 0.1f + 0.7f * f, y}, 4, 0.05f * (1 - 0.5f * f), 0.015f, 45);
  }
  const float pulse = 0.85f + 0.15f * EffectPainter::Noise(frame, 4);
  EffectPainter::Glow(b, {head + 0.1f, 0}, 0.42f * pulse, kSky.WithAlpha(0.6f));
  EffectPainter::Glow(b, {0, 0}, 0.5f, kSky.WithAlpha(0.22f));
  // Shaft.
  b.SetColor(kInk);
  b.RoundedRectangle(head + 0.1f, -0.035f, tail - head - 0.1f, 0.07f, 0.03f);
  b.SetColor(kPale);
  b.RoundedRectangle(head + 0.11f, -0.017f, tail - head - 0.12f, 0.034f, 0.015f);
  // Head: a leaf-shaped point of light.
  Point tip[] = {
      {head - 0.16f, 0}, {head + 0.06f, 0.09f}, {head + 0.16f, 0}, {head + 0.06f, -0.09f}};
  ShapeKit::OutlinedPolygon(b, tip, kSky, kInk, 0.022f);
  b.SetColor(Color::White());
  b.Triangle({head - 0.12f, 0}, {head + 0.06f, 0.05f}, {head + 0.1f, 0});
  // Fletching.
  for (int side = -1; side <= 1; side += 2) {
    const float y = 0.12f * static_cast<float>(side);
    Point vane[] = {
        {tail - 0.22f, 0}, {tail + 0.02f, y}, {tail + 0.06f, y * 0.9f}, {tail - 0.02f, 0}};
    ShapeKit::OutlinedPolygon(b, vane, side < 0 ? kSky : kPale, kInk, 0.018f);
  }
  return b.Build();
}

}  // namespace

AstrelArrowArt::AstrelArrowArt() : TechniqueArt(SharedCache()) {}

// Returns -1 for any state name other than "Fly".
int AstrelArrowArt::LookFor(std::string_view state) const { return state == "Fly" ? 0 : -1; }
float AstrelArrowArt::DefaultLength(int) const { return kFlyLength; }
bool AstrelArrowArt::DefaultLoops(int) const { return true; }

bool AstrelArrowArt::Bounds(WorldBounds& out) const {
  // The arrow lies along the diagonal; its trail reaches back up and behind.
  out = LocalBoxToWorld({-0.75f, -0.75f}, {0.95f, 0.95f});
  return true;
}

void AstrelArrowArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  const Mesh& mesh =
      Cached(Key(m.look, m.frames, m.frame), [&] { return ArrowMesh(m.frame, m.sampledU()); });
  DrawLocal(ctx, mesh);
}

void AddAstrelArrowStates(AnimatorController& c) {
  c.State("Fly", AstrelArrowArt::kFlyLength).Loop();
  // Leaves a default state that was chosen earlier in place.
  if (c.defaultState.empty()) c.Default("Fly");
}

}  // namespace dash::game::art
