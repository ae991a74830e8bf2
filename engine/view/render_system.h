#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime_system.h"
#include "engine/render/color.h"
#include "engine/render/render_types.h"

namespace dash {

class Runtime;
class Renderer;
class Camera;
class RenderBackend;

// Draws the world through the main camera, then the overlays (the interface), then lets the GUI
// hooks draw on top; presents; then runs the visibility hooks. Visibility is worked out from the
// camera alone, so it behaves the same with no window at all.
class RenderSystem : public RuntimeSystem {
 public:
  explicit RenderSystem(Runtime& runtime);

  void SetBackend(RenderBackend* backend) { backend_ = backend; }
  RenderBackend* backend() const { return backend_; }
  // Names of the sorting layers, back to front. Unknown names sort as "Default".
  void SetSortingLayers(std::vector<std::string> names) { sortingLayers_ = std::move(names); }
  int SortingLayerIndex(const std::string& name) const;

  // Something drawn over the world each frame, in registration order (the interface).
  using Overlay = std::function<void(RenderBackend&)>;
  void AddOverlay(Overlay overlay) { overlays_.push_back(std::move(overlay)); }
  // Drawn after every overlay, whenever it was set: what must cover everything else.
  void SetTopOverlay(Overlay overlay) { topOverlay_ = std::move(overlay); }

  void Register(Renderer& r) { renderers_.push_back(&r); }
  void Unregister(Renderer& r);
  void Register(Camera& c) { cameras_.push_back(&c); }
  void Unregister(Camera& c);
  // The first active camera, or null.
  Camera* MainCamera() const;

  void Render() override;
  void AfterRender() override;

  // Immediate drawing from a GUI hook: a rectangle in viewport pixels (top-left origin).
  void GuiDrawRect(const Rect& rect, Color color);
  Rect ViewportRect() const;

 private:
  Runtime& runtime_;
  RenderBackend* backend_ = nullptr;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  struct DrawItem {
    int layer;
    int order;
    float depth;  // larger z is further away and drawn first
    Renderer* renderer;
  };
  std::vector<DrawItem> drawList_;
  std::vector<std::string> sortingLayers_{"Background", "Default", "Character", "Effect"};
  std::vector<Overlay> overlays_;
  Overlay topOverlay_;
  bool frameOpen_ = false;
};

}  // namespace dash
