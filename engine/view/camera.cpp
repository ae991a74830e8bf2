/*
 * Converts between world space and screen pixels for an orthographic camera, which stays on the
 * render system's list from attachment to destruction.
 */
#include "engine/view/camera.h"

#include "engine/core/runtime.h"
#include "engine/view/render_system.h"

namespace dash {

Camera::~Camera() {
  if (auto* rs = runtime().FindSystem<RenderSystem>()) rs->Unregister(*this);
}

void Camera::OnAttach() { runtime().System<RenderSystem>().Register(*this); }

// Null when there is no current runtime or it has no render system yet.
Camera* Camera::main() {
  Runtime* r = Runtime::Current();
  auto* rs = r ? r->FindSystem<RenderSystem>() : nullptr;
  return rs ? rs->MainCamera() : nullptr;
}

WorldBounds Camera::ViewBounds() const {
  Vec3 c = transform().position();
  // The size is half the view's height: size 5 at aspect 1.6 shows 10 units by 16.
  float halfH = orthographicSize;
  float halfW = orthographicSize * aspect;
  return {{c.x - halfW, c.y - halfH}, {c.x + halfW, c.y + halfH}};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 pixels, int w, int h) const {
  WorldBounds v = ViewBounds();
  // A zero screen size falls back to the middle of the view instead of dividing by zero.
  float fx = w > 0 ? pixels.x / static_cast<float>(w) : 0.5f;
  float fy = h > 0 ? pixels.y / static_cast<float>(h) : 0.5f;
  return {v.min.x + fx * (v.max.x - v.min.x), v.min.y + fy * (v.max.y - v.min.y), 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world, int w, int h) const {
  WorldBounds v = ViewBounds();
  return {(world.x - v.min.x) / (v.max.x - v.min.x) * static_cast<float>(w),
          (world.y - v.min.y) / (v.max.y - v.min.y) * static_cast<float>(h)};
}

Affine2D Camera::WorldToPixels(int w, int h) const {
  Vec3 c = transform().position();
  float scale = static_cast<float>(h) / (2 * orthographicSize);
  // Applied right to left: the camera moves to the origin, y flips as units become pixels, then
  // the origin goes to the view's centre, shifted by drawOffset.
  return Affine2D::Translation(static_cast<float>(w) / 2 - drawOffset.x * scale,
                               static_cast<float>(h) / 2 + drawOffset.y * scale) *
         Affine2D::Scaling(scale, -scale) * Affine2D::Translation(-c.x, -c.y);
}

}  // namespace dash
