#pragma once

#include "engine/core/behaviour.h"
#include "engine/render/affine_2d.h"
#include "engine/render/color.h"
#include "engine/view/world_bounds.h"

namespace dash {

// An orthographic side view. `orthographicSize` is half the visible height in world units; the
// width follows from the game's fixed 16:9 aspect.
class Camera : public Behaviour {
 public:
  float orthographicSize = 5;
  float aspect = 16.0f / 9.0f;
  Color backgroundColor = Color::Hex(0x1B1F2A);
  // Moves only the picture (a shake), in world units: what the camera sees, what is visible and
  // where a tap lands all stay at the camera's own position.
  Vec2 drawOffset{};

  ~Camera() override;
  // The first active camera of the current runtime, or null.
  static Camera* main();

  WorldBounds ViewBounds() const;
  // Pixels of a viewport of the given size (origin bottom-left) to world units and back.
  Vec3 ScreenToWorldPoint(Vec2 pixels, int screenWidth, int screenHeight) const;
  Vec2 WorldToScreenPoint(Vec3 world, int screenWidth, int screenHeight) const;
  // World units to viewport pixels with the origin top-left (what the backend draws in), the
  // draw offset included: a pure translation in pixels on top of the rest.
  Affine2D WorldToPixels(int viewportWidth, int viewportHeight) const;

 protected:
  void OnAttach() override;
};

}  // namespace dash
