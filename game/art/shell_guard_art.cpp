/*
 * Shows a glowing dome with hexagon plates that springs up, holds and fades while a ripple spreads
 * from its +x edge. A state name becomes a look number; look 0 draws the dome and look 1 is an
 * idle state that draws nothing. Meshes are built per sampled frame and kept in one cache that all
 * instances share.
 */
#include "game/art/shell_guard_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"

namespace dash::game::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kAmber = Color::Hex(0xFFB546);
constexpr Color kGold = Color::Hex(0xFFE6A0);
constexpr Color kDeep = Color::Hex(0xC96A12);

std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

Mesh ShellMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(90);
  const float r = ShellGuardArt::kRadius;
  // Up fast, hold, fade over the last half.
  const float grow = std::min(1.0f, u / 0.2f);
  // The fade starts at half time: u = 0.75 gives 0.5. The growth above is done by u = 0.2, so the
  // dome stands full in between.
  const float alpha = u < 0.5f ? 1 : 1 - (u - 0.5f) / 0.5f;
  const Vec2 c{0, ShellGuardArt::kCentreHeight};
  EffectPainter::Glow(b, c, r * 1.25f * grow, kAmber.WithAlpha(0.35f * alpha));
  b.SetColor(kAmber.WithAlpha(0.22f * alpha));
  b.Circle(c, r * grow, 40);
  // Hexagon plates over the dome.
  for (int ring = 0; ring < 2; ++ring) {
    const int plates = ring == 0 ? 6 : 12;
    const float at = (ring == 0 ? 0.45f : 0.85f) * r * grow;
    for (int i = 0; i < plates; ++i) {
      // The outer ring is turned by 0.3 radians so that its plates do not line up with the inner
      // ones.
      const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(plates) + 0.3f * ring;
      const Vec2 p = c + Vec2{at * std::cos(a), at * std::sin(a)};
      b.SetColor(kGold.WithAlpha(0.55f * alpha));
      b.Ring(p, 0.16f * grow, 0.2f * grow, 6);
    }
  }
  b.SetColor(kGold.WithAlpha(0.9f * alpha));
  b.Ring(c, r * grow - 0.06f, r * grow, 40);
  b.SetColor(kDeep.WithAlpha(0.6f * alpha));
  b.Ring(c, r * grow, r * grow + 0.04f, 40);
  // The ripple where the blow met the dome.
  const Vec2 hit = c + Vec2{r * grow, 0};
  // The ripple follows u itself, not the dome's alpha, so it weakens from the start: at u = 0.5
  // its radius is 0.6 and its alpha 0.45.
  const float spread = 0.15f + 0.9f * u;
  b.SetColor(Color::White().WithAlpha(0.9f * (1 - u)));
  b.Arc(hit, spread, spread + 0.07f, 110, 140, 16);
  EffectPainter::Glow(b, hit, 0.4f, Color::White().WithAlpha(0.8f * (1 - u)));
  return b.Build();
}

}  // namespace

ShellGuardArt::ShellGuardArt() : TechniqueArt(SharedCache()) {}

int ShellGuardArt::LookFor(std::string_view state) const {
  if (state == "TessikDef") return 0;
  return state == "Hide" ? 1 : -1;
}
float ShellGuardArt::DefaultLength(int look) const { return look == 0 ? kDefLength : 1; }
bool ShellGuardArt::DefaultLoops(int look) const { return look == 1; }

bool ShellGuardArt::Bounds(WorldBounds& out) const {
  // The factor 1.3 leaves room for the glow at 1.25 radii; the extra 0.5 on +x is for the flash at
  // the point of impact.
  const float r = kRadius * 1.3f;
  out = LocalBoxToWorld({-r, kCentreHeight - r}, {r + 0.5f, kCentreHeight + r});
  return true;
}

void ShellGuardArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  if (m.look != 0) return;
  // The mesh is reused for an equal key, so anything else ShellMesh comes to depend on must go
  // into the key.
  DrawLocal(ctx, Cached(Key(0, m.frames, m.frame), [&] { return ShellMesh(m.sampledU()); }));
}

void AddShellGuardStates(AnimatorController& c) {
  c.State("Hide", 1.0f).Loop();
  c.State("TessikDef", ShellGuardArt::kDefLength);
  // A default that the controller already has is kept.
  if (c.defaultState.empty()) c.Default("Hide");
}

}  // namespace dash::game::art
