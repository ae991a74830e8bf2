/*
 * Draws a shared sprite mesh through the object's transform and measures it in world units;
 * without a sprite it draws nothing and has width 0.
 */
#include "engine/view/sprite_renderer.h"

#include <cmath>

namespace dash {

bool SpriteRenderer::Bounds(WorldBounds& out) const {
  if (!sprite || sprite->Empty()) return false;
  const MeshBounds& b = sprite->Bounds();
  out = LocalBoxToWorld({b.min_x, b.min_y}, {b.max_x, b.max_y});
  return true;
}

void SpriteRenderer::Draw(const DrawContext& ctx) {
  if (!sprite) return;
  Affine2D m = LocalToWorld();
  // Mirrors in local space, before the object's transform, so the picture flips about its own
  // origin.
  if (flipX) m = m * Affine2D::Scaling(-1, 1);
  ctx.DrawMesh(*sprite, m, color);
}

float SpriteRenderer::WorldWidth() const {
  if (!sprite) return 0;
  return sprite->Bounds().Width() * std::abs(transform().lossyScale().x);
}

}  // namespace dash
