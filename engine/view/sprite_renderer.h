#pragma once

#include "engine/view/renderer.h"
#include "engine/view/sprite.h"

namespace dash {

// Draws one picture at the object's transform, tinted by `color`.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite s) : sprite(std::move(s)) {}

  Sprite sprite;
  bool flipX = false;

  bool Bounds(WorldBounds& out) const override;
  void Draw(const DrawContext& ctx) override;
  // Width of the picture in world units (scale included).
  float WorldWidth() const;
};

}  // namespace dash
