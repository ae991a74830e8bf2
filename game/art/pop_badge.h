#pragma once

#include "engine/view/renderer.h"
#include "engine/view/sprite.h"

namespace dash {
class Animator;
}

namespace dash::game::art {

// A picture that pops in, rises and fades over its Animator's clip, and reads left to right
// even under a mirrored parent.
class PopBadge : public Renderer {
 public:
  PopBadge() = default;
  explicit PopBadge(Sprite s) : sprite(std::move(s)) {}

  Sprite sprite;
  float rise = 0.35f;  // units risen by the end of the clip

  // Scale and opacity at clip progress u (0..1).
  static float ScaleAt(float u);
  static float AlphaAt(float u);

  void Awake() override;
  bool Bounds(WorldBounds& out) const override;
  void Draw(const DrawContext& ctx) override;

 private:
  float Progress() const;
  Affine2D Placement(float u) const;
  Animator* animator_ = nullptr;
};

}  // namespace dash::game::art
