#include "game/art/pop_badge.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"

namespace dash::game::art {

float PopBadge::ScaleAt(float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  if (u < 0.16f) {
    float t = u / 0.16f;
    return 1.25f * (1 - (1 - t) * (1 - t));  // shoots up past full size
  }
  if (u < 0.3f) return 1.25f - 0.25f * (u - 0.16f) / 0.14f;
  return 1;
}

float PopBadge::AlphaAt(float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  return u < 0.6f ? 1 : (1 - u) / 0.4f;
}

void PopBadge::Awake() { animator_ = GetComponent<Animator>(); }

float PopBadge::Progress() const {
  Animator* anim = animator_ ? animator_ : GetComponent<Animator>();
  if (!anim) return 0.4f;
  return std::clamp(anim->NormalizedTime(), 0.0f, 1.0f);
}

Affine2D PopBadge::Placement(float u) const {
  Affine2D m = LocalToWorld();
  // Keep the writing the right way round when the parent is turned.
  if (m.Determinant() < 0) m = m * Affine2D::Scaling(-1, 1);
  float risen = rise * (1 - (1 - u) * (1 - u));
  float s = ScaleAt(u);
  return m * Affine2D::Translation(0, risen) * Affine2D::Scaling(s, s);
}

bool PopBadge::Bounds(WorldBounds& out) const {
  if (!sprite || sprite->Empty()) return false;
  const MeshBounds& b = sprite->Bounds();
  // The largest the badge gets, over its whole rise, so the box does not change as it plays.
  Vec2 lo{b.min_x * 1.25f, b.min_y * 1.25f}, hi{b.max_x * 1.25f, b.max_y * 1.25f + rise};
  // Under a mirrored parent the badge is drawn unmirrored: mirror the box back too.
  if (LocalToWorld().Determinant() < 0) {
    float minX = -hi.x;
    hi.x = -lo.x;
    lo.x = minX;
  }
  out = LocalBoxToWorld(lo, hi);
  return true;
}

void PopBadge::Draw(const DrawContext& ctx) {
  if (!sprite) return;
  float u = Progress();
  float a = AlphaAt(u);
  if (a <= 0) return;
  ctx.DrawMesh(*sprite, Placement(u), color * Color{1, 1, 1, a});
}

}  // namespace dash::game::art
