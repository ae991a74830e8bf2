/*
 * Runs one frame in two halves. Render opens the frame, sorts and draws the renderers through the
 * main camera and then runs the overlays; AfterRender closes the frame and updates each renderer's
 * visibility. GUI rectangles are accepted only between the two, while `frameOpen_` is set. Cameras
 * and renderers are held as plain pointers, so they must unregister before they go away.
 */
#include "engine/view/render_system.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/view/camera.h"
#include "engine/view/renderer.h"

namespace dash {

RenderSystem::RenderSystem(Runtime& runtime) : runtime_(runtime) {}

// With the initial layers "Effect" gives 3 and an unknown name gives 1, the place of "Default". If
// that is missing too, the result is 0, the backmost layer.
int RenderSystem::SortingLayerIndex(const std::string& name) const {
  for (size_t i = 0; i < sortingLayers_.size(); ++i) {
    if (sortingLayers_[i] == name) return static_cast<int>(i);
  }
  for (size_t i = 0; i < sortingLayers_.size(); ++i) {
    if (sortingLayers_[i] == "Default") return static_cast<int>(i);
  }
  return 0;
}

void RenderSystem::Unregister(Camera& c) { std::erase(cameras_, &c); }

Camera* RenderSystem::MainCamera() const {
  for (Camera* c : cameras_) {
    if (c->isActiveAndEnabled() && !c->gameObject().IsBeingDestroyed()) return c;
  }
  return nullptr;
}

// The draw list keeps its pointers after Render returns, so the renderer has to leave both lists.
void RenderSystem::Unregister(Renderer& r) {
  std::erase(renderers_, &r);
  std::erase_if(drawList_, [&r](const DrawItem& item) { return item.renderer == &r; });
}

Rect RenderSystem::ViewportRect() const {
  if (!backend_) return {0, 0, 0, 0};
  Viewport v = backend_->View();
  return {0, 0, static_cast<float>(v.w), static_cast<float>(v.h)};
}

void RenderSystem::Render() {
  if (!backend_) return;
  Camera* camera = MainCamera();
  backend_->BeginFrame(camera ? camera->backgroundColor : Color::Black());
  frameOpen_ = true;
  if (camera) {
    Viewport v = backend_->View();
    // Pixels per unit is the viewport height over the visible height: 720 pixels at size 5 gives
    // 72.
    DrawContext ctx{backend_, camera->WorldToPixels(v.w, v.h),
                    static_cast<float>(v.h) / (2 * camera->orthographicSize)};
    // Each renderer's sort key is worked out once per frame, not at every comparison.
    drawList_.clear();
    for (Renderer* r : renderers_) {
      if (!r->isActiveAndEnabled() || r->gameObject().IsBeingDestroyed()) continue;
      drawList_.push_back({SortingLayerIndex(r->sortingLayerName), r->sortingOrder,
                           r->transform().position().z, r});
    }
    // Creation order breaks ties, so the same scene always draws the same way.
    std::stable_sort(drawList_.begin(), drawList_.end(), [](const DrawItem& a, const DrawItem& b) {
      // The sort is by layer, then order, then larger z first; the comparison must leave full ties
      // equal for the stable sort to keep registration order.
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      return a.depth > b.depth;
    });
    for (const DrawItem& item : drawList_) item.renderer->Draw(ctx);
  }
  // Overlays run even when there is no camera, over a black background.
  for (auto& overlay : overlays_) overlay(*backend_);
  if (topOverlay_) topOverlay_(*backend_);
}

void RenderSystem::GuiDrawRect(const Rect& rect, Color color) {
  if (backend_ && frameOpen_) backend_->DrawRect(rect, color);
}

void RenderSystem::AfterRender() {
  if (backend_ && frameOpen_) backend_->EndFrame();
  frameOpen_ = false;

  // Visibility: a renderer that was seen and is no longer in view has left the screen.
  Camera* camera = MainCamera();
  // Without a camera the visibility flags keep their last values and no hooks run.
  if (!camera) return;
  WorldBounds view = camera->ViewBounds();
  size_t n = renderers_.size();
  // Hooks may add or remove renderers, so the loop goes by index and checks the current size each
  // time. Ones added meanwhile wait for the next frame.
  for (size_t i = 0; i < n && i < renderers_.size(); ++i) {
    Renderer* r = renderers_[i];
    if (!r->isActiveAndEnabled() || r->gameObject().IsBeingDestroyed()) continue;
    WorldBounds b;
    bool nowVisible = r->Bounds(b) && b.Overlaps(view);
    if (nowVisible == r->visible_) continue;
    // Set before the hooks run, so isVisible already gives the new answer inside them.
    r->visible_ = nowVisible;
    Ref<Renderer> keep(r);
    GameObject& o = r->gameObject();
    // The list and its size are read afresh on each pass because a hook may change them, and the
    // loop stops once the object is inactive or being destroyed.
    for (size_t c = 0; c < o.components().size(); ++c) {
      Behaviour& b2 = *o.components()[c];
      if (o.IsBeingDestroyed() || !o.activeInHierarchy()) break;
      if (nowVisible) {
        b2.OnBecameVisible();
      } else {
        b2.OnBecameInvisible();
      }
    }
  }
}

}  // namespace dash
