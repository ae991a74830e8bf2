/*
 * Ties each renderer's life to the render system's list and supplies the local-to-world mapping
 * that drawing and bounds share. Attaching registers it and destruction takes it out again.
 */
#include "engine/view/renderer.h"

#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/view/render_system.h"

namespace dash {

void DrawContext::DrawMesh(const Mesh& mesh, const Affine2D& localToWorld, Color tint) const {
  if (backend) backend->DrawMesh(mesh, worldToPixels * localToWorld, tint);
}

Renderer::Renderer() = default;

Renderer::~Renderer() {
  // A renderer that was never attached has nothing to undo, and the render system may already be
  // gone by now.
  if (registered_) {
    if (auto* rs = runtime().FindSystem<RenderSystem>()) rs->Unregister(*this);
  }
}

void Renderer::OnAttach() {
  runtime().System<RenderSystem>().Register(*this);
  registered_ = true;
}

// A hidden or switched-off renderer is simply no longer seen: no "left the screen" hook.
void Renderer::OnDisable() { visible_ = false; }


Affine2D Renderer::LocalToWorld() const {
  const Transform& t = transform();
  Vec3 scale = t.lossyScale();
  Vec3 right = t.TransformDirection({1, 0, 0}) * scale.x;
  Vec3 up = t.TransformDirection({0, 1, 0}) * scale.y;
  Vec3 p = t.position();
  // The columns are the scaled axes, then the position: scale (2, 1) turned by 90 degrees gives
  // right (0, 2) and up (-1, 0). A negative scale mirrors.
  return Affine2D(right.x, right.y, up.x, up.y, p.x, p.y);
}

WorldBounds Renderer::LocalBoxToWorld(Vec2 lo, Vec2 hi) const {
  Affine2D m = LocalToWorld();
  Point corners[] = {{lo.x, lo.y}, {hi.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}};
  Point first = m.Apply(corners[0]);
  WorldBounds out{{first.x, first.y}, {first.x, first.y}};
  // All four corners count, since a rotation can make any of them the extreme.
  for (Point c : corners) {
    Point w = m.Apply(c);
    out.Include({w.x, w.y});
  }
  return out;
}

}  // namespace dash
