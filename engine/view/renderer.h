#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/render/affine_2d.h"
#include "engine/render/color.h"
#include "engine/render/mesh.h"
#include "engine/view/world_bounds.h"

namespace dash {

class RenderBackend;

// What a renderer draws with: the backend and the mapping from world units to viewport pixels.
struct DrawContext {
  RenderBackend* backend = nullptr;  // null when running headless
  Affine2D worldToPixels;
  float pixelsPerUnit = 1;

  void DrawMesh(const Mesh& mesh, const Affine2D& localToWorld, Color tint) const;
};

// Base of everything drawn in the world. Draw order: sorting layer, then order in layer, then
// depth (larger z is further away and drawn first), then creation order.
class Renderer : public Behaviour {
 public:
  Renderer();
  ~Renderer() override;

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  Color color = Color::White();  // tint, alpha included

  // World box used for the visibility hooks; false when there is nothing to see.
  virtual bool Bounds(WorldBounds& out) const = 0;
  virtual void Draw(const DrawContext& ctx) = 0;

  bool isVisible() const { return visible_; }
  // The object's own mapping from local to world units (position, rotation, scale, mirroring).
  Affine2D LocalToWorld() const;
  // The world box around a local box (min and max corners) under LocalToWorld().
  WorldBounds LocalBoxToWorld(Vec2 localMin, Vec2 localMax) const;

  void OnDisable() override;

 protected:
  void OnAttach() override;

 private:
  friend class RenderSystem;
  bool visible_ = false;
  bool registered_ = false;
};

}  // namespace dash
