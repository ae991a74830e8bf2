#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/view/render_system.h"

namespace dash {

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime) {
  runtime_.System<RenderSystem>().AddOverlay([this](RenderBackend& b) { Draw(b); });
}

void UiSystem::Unregister(const Canvas& c) { std::erase(canvases_, &c); }
void UiSystem::Unregister(const Selectable& s) { std::erase(selectables_, &s); }

float UiSystem::ScaleFor(const Canvas& c) const {
  return static_cast<float>(runtime_.input().screenHeight()) / c.referenceResolution.y;
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_) {
    if (c->isActiveAndEnabled() && !c->gameObject().IsBeingDestroyed()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void UiSystem::CollectTree(Transform& t, const UiRect& parent, const Canvas& canvas,
                           std::vector<Placed>& out) const {
  GameObject& o = t.gameObject();
  if (!o.activeSelf() || o.IsBeingDestroyed()) return;
  if (auto* nested = o.GetComponent<Canvas>(); nested && nested != &canvas) return;  // drawn on its own
  UiRect rect = parent;
  if (auto* rt = o.GetComponent<RectTransform>(); rt && !o.GetComponent<Canvas>()) {
    rect = rt->Compute(parent);
    // Scale grows or shrinks the rectangle about its pivot (a bar scaled in x empties from the
    // side opposite its pivot).
    Vec3 scale = o.transform().localScale();
    if (scale.x != 1 || scale.y != 1) {
      float px = rect.x + rt->pivot.x * rect.w, py = rect.y + rt->pivot.y * rect.h;
      rect.w *= scale.x;
      rect.h *= scale.y;
      rect.x = px - rt->pivot.x * rect.w;
      rect.y = py - rt->pivot.y * rect.h;
    }
  }
  for (const auto& c : o.components()) {
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back({g, rect, &canvas});
  }
  for (Transform* child : t.children()) CollectTree(*child, rect, canvas, out);
}

void UiSystem::Collect(std::vector<Placed>& out) const {
  out.clear();
  for (Canvas* c : SortedCanvases()) {
    UiRect root{0, 0, c->referenceResolution.x, c->referenceResolution.y};
    CollectTree(c->transform(), root, *c, out);
  }
}

Graphic* UiSystem::HitTest(Vec2 screen) const {
  Collect(scratch_);
  for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it) {
    if (!it->graphic->raycastTarget) continue;
    float s = ScaleFor(*it->canvas);
    if (s > 0 && it->rect.Contains({screen.x / s, screen.y / s})) return it->graphic;
  }
  return nullptr;
}

Selectable* UiSystem::SelectableAt(Vec2 screen) const {
  Graphic* g = HitTest(screen);
  return g ? g->gameObject().GetComponentInParent<Selectable>() : nullptr;
}

Vec2 UiSystem::ScreenCenterOf(const RectTransform& rect) const {
  Canvas* canvas = rect.gameObject().GetComponentInParent<Canvas>();
  float s = canvas ? ScaleFor(*canvas) : 1;
  Vec2 c = rect.WorldRect().center();
  return {c.x * s, c.y * s};
}

void UiSystem::PreUpdate() {
  const Input& in = runtime_.input();
  if (in.GetMouseButtonDown(0)) {
    Selectable* s = SelectableAt(in.pointerDownPosition());
    pressed_ = s && s->interactable && s->isActiveAndEnabled() ? s : nullptr;
    if (pressed_) pressed_->pressed_ = true;
  }
  if (in.GetMouseButtonUp(0) && pressed_) {
    Ref<Selectable> was = pressed_;
    pressed_ = nullptr;
    was->pressed_ = false;
    // A click needs the release over the same control, still usable.
    if (SelectableAt(in.pointerUpPosition()) == was.get() && was->interactable &&
        was->isActiveAndEnabled()) {
      was->OnClick();
    }
  }
}

void UiSystem::Draw(RenderBackend& backend) {
  Collect(scratch_);
  Viewport v = backend.View();
  for (const Placed& p : scratch_) {
    float scale = static_cast<float>(v.h) / p.canvas->referenceResolution.y;
    UiDrawContext ctx{backend, scale, p.canvas->referenceResolution.y};
    if (p.graphic->isActiveAndEnabled()) p.graphic->DrawGraphic(ctx, p.rect);
  }
}

}  // namespace dash
