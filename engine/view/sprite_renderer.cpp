#include "engine/view/sprite_renderer.h"

#include <cmath>

namespace dash {

bool SpriteRenderer::Bounds(WorldBounds& out) const {
  if (!sprite || sprite->Empty()) return false;
  const MeshBounds& b = sprite->Bounds();
  Affine2D m = LocalToWorld();
  Point corners[] = {{b.min_x, b.min_y}, {b.max_x, b.min_y}, {b.min_x, b.max_y}, {b.max_x, b.max_y}};
  Point first = m.Apply(corners[0]);
  out = {{first.x, first.y}, {first.x, first.y}};
  for (Point c : corners) {
    Point w = m.Apply(c);
    out.Include({w.x, w.y});
  }
  return true;
}

void SpriteRenderer::Draw(const DrawContext& ctx) {
  if (!sprite) return;
  Affine2D m = LocalToWorld();
  if (flipX) m = m * Affine2D::Scaling(-1, 1);
  ctx.DrawMesh(*sprite, m, color);
}

float SpriteRenderer::WorldWidth() const {
  if (!sprite) return 0;
  return sprite->Bounds().Width() * std::abs(transform().lossyScale().x);
}

}  // namespace dash
