/*
 * Flattens the active canvases into one list of graphics with their rectangles in draw order,
 * painted forwards and hit-tested backwards, so what is seen on top is what a press lands on.
 * PreUpdate turns the frame's pointer, shortcut and arrow-key input into presses, drags, clicks
 * and focus moves, while Draw runs as an overlay of the render system. Drawing and hit tests
 * refill the same scratch list, so nothing may hold on to its entries across a hit test. Canvases
 * and selectables are listed by raw pointer and have to be unregistered before they die.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/navigation_group.h"
#include "engine/ui/slider.h"
#include "engine/view/render_system.h"

namespace dash {

// The overlay captures `this`, so the UI system has to stay alive as long as the render system may
// call it.
UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime) {
  runtime_.System<RenderSystem>().AddOverlay([this](RenderBackend& b) { Draw(b); });
}

void UiSystem::Unregister(const Canvas& c) { std::erase(canvases_, &c); }
void UiSystem::Unregister(const Selectable& s) { std::erase(selectables_, &s); }

// Screen pixels per canvas unit, taken from the height alone: 1080 pixels over a reference height
// of 720 give 1.5. Pixels are divided by it to get canvas units.
float UiSystem::ScaleFor(const Canvas& c) const {
  return static_cast<float>(runtime_.input().screenHeight()) / c.referenceResolution.y;
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_) {
    if (c->isActiveAndEnabled() && !c->gameObject().IsBeingDestroyed()) out.push_back(c);
  }
  // Stable, so canvases of equal sorting order keep their registration order and the later one
  // draws on top.
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

// Goes depth first, an object's own graphics before its children's, so children draw over their
// parent and later siblings over earlier ones. An inactive object cuts off its whole subtree.
void UiSystem::CollectTree(Transform& t, const UiRect& parent, const Canvas& canvas,
                           std::vector<Placed>& out) const {
  GameObject& o = t.gameObject();
  if (!o.activeSelf() || o.IsBeingDestroyed()) return;
  if (auto* nested = o.GetComponent<Canvas>(); nested && nested != &canvas)
    return;  // drawn on its own
  UiRect rect = parent;
  // The canvas's own object keeps the root rectangle, and an object without a RectTransform hands
  // its parent's rectangle on to its children unchanged.
  if (auto* rt = o.GetComponent<RectTransform>(); rt && !o.GetComponent<Canvas>()) {
    rect = rt->Compute(parent);
    // Scale grows or shrinks the rectangle about its pivot (a bar scaled in x empties from the
    // side opposite its pivot).
    Vec3 scale = o.transform().localScale();
    if (scale.x != 1 || scale.y != 1) {
      float px = rect.x + rt->pivot.x * rect.w, py = rect.y + rt->pivot.y * rect.h;
      // A 200 wide bar at x 0 scaled to 0.5 becomes 100 wide: with pivot 0 it stays at x 0, with
      // pivot 0.5 it moves to x 50. Children are laid out in the scaled rectangle.
      rect.w *= scale.x;
      rect.h *= scale.y;
      rect.x = px - rt->pivot.x * rect.w;
      rect.y = py - rt->pivot.y * rect.h;
    }
  }
  for (const auto& c : o.components()) {
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled())
      out.push_back({g, rect, &canvas});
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

// Walks the draw order backwards, so the first match is the topmost. The point is converted per
// canvas, as reference heights may differ.
Graphic* UiSystem::HitTest(Vec2 screen) const {
  Collect(scratch_);
  for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it) {
    if (!it->graphic->raycastTarget) continue;
    float s = ScaleFor(*it->canvas);
    if (s > 0 && it->rect.Contains({screen.x / s, screen.y / s})) return it->graphic;
  }
  return nullptr;
}

// The control may sit on an ancestor of the graphic hit, so a press on a button's inner picture
// counts for the button. A raycast target with no selectable above it gives null and so blocks
// what lies beneath.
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

// Runs a full hit test at the control's centre, so a control needs a raycast target there, its own
// or a child's, and a panel covering that point makes it unreachable.
bool UiSystem::Reachable(Selectable& s) const {
  if (!s.interactable || !s.isActiveAndEnabled() || s.gameObject().IsBeingDestroyed()) return false;
  auto* rect = s.GetComponent<RectTransform>();
  return rect && SelectableAt(ScreenCenterOf(*rect)) == &s;
}

// Takes the control without checking it. While it is unreachable no ring is drawn, and the next
// navigation key starts again from the top-left control.
void UiSystem::SetFocus(Selectable* s) { focused_ = s; }

bool UiSystem::ClickLikeATap(Selectable& s) {
  if (!Reachable(s)) return false;
  s.OnClick();
  return true;
}

void UiSystem::ClickShortcuts(const Input& in) {
  if (!in.anyPressThisFrame()) return;
  // Only controls a tap could reach when the key went down: the pause button's key must not
  // also press Resume on the panel its click opens.
  std::vector<Ref<Selectable>> hit;
  // Clicks wait until this loop is over, because a click may register or unregister controls and
  // so change the list being walked.
  for (Selectable* s : selectables_) {
    if (!Reachable(*s)) continue;
    for (const Shortcut& sc : s->shortcuts) {
      bool pressed = (sc.key != Key::Unknown && in.GetKeyDown(sc.key)) ||
                     (sc.pad != PadButton::None && in.GetPadButtonDown(sc.pad));
      if (pressed && (!sc.when || sc.when())) {
        hit.emplace_back(s);
        // One click per control, even when two of its shortcuts go down in the same frame.
        break;
      }
    }
  }
  // Checked again one by one: a click may close the panel another one sat on.
  for (Ref<Selectable>& s : hit) {
    if (s) ClickLikeATap(*s);
  }
}

void UiSystem::Navigate(const Input& in) {
  Vec2 dir{};
  if (in.GetKeyDown(Key::Left))
    dir = {-1, 0};
  else if (in.GetKeyDown(Key::Right))
    dir = {1, 0};
  else if (in.GetKeyDown(Key::Up))
    dir = {0, 1};
  else if (in.GetKeyDown(Key::Down))
    dir = {0, -1};
  const bool confirm = in.GetKeyDown(Key::Return);
  if (dir.x == 0 && dir.y == 0 && !confirm) return;
  // A slider in focus takes the sideways keys for its level; up and down still leave it.
  if (auto* slider = dynamic_cast<Slider*>(focused_.get());
      slider && dir.x != 0 && slider->gameObject().GetComponentInParent<NavigationGroup>() &&
      Reachable(*slider)) {
    slider->Step(dir.x > 0 ? 1 : -1);
    return;
  }

  struct Candidate {
    Selectable* s;
    Vec2 at;
  };
  std::vector<Candidate> candidates;
  for (Selectable* s : selectables_) {
    if (!s->gameObject().GetComponentInParent<NavigationGroup>() || !Reachable(*s)) continue;
    candidates.push_back({s, ScreenCenterOf(*s->GetComponent<RectTransform>())});
  }
  auto current = std::find_if(candidates.begin(), candidates.end(),
                              [&](const Candidate& c) { return c.s == focused_.get(); });
  // Also taken when the focused control is no longer reachable, for instance behind a newly opened
  // panel. Return then just places the focus and clicks nothing.
  if (current == candidates.end()) {
    // The first press only shows where the focus is: the top-left control.
    auto first = std::min_element(candidates.begin(), candidates.end(),
                                  [](const Candidate& a, const Candidate& b) {
                                    // Centres within 8 pixels in height count as one row, where
                                    // the leftmost wins: (100, 495) comes before (300, 500).
                                    if (std::abs(a.at.y - b.at.y) > 8) return a.at.y > b.at.y;
                                    return a.at.x < b.at.x;
                                  });
    focused_ = first == candidates.end() ? nullptr : first->s;
    return;
  }
  if (confirm) {
    // Returns straight after the click, which may destroy controls that the candidates point to.
    current->s->OnClick();
    return;
  }
  // The nearest control that way, straight lines preferred over diagonals.
  const Candidate* best = nullptr;
  float bestScore = 0;
  for (const Candidate& c : candidates) {
    Vec2 d{c.at.x - current->at.x, c.at.y - current->at.y};
    float along = d.x * dir.x + d.y * dir.y;
    // Skips what lies behind or level with the current control, and the current control itself,
    // whose distance is 0.
    if (along <= 1) continue;
    float across = std::abs(d.x * dir.y - d.y * dir.x);
    // Sideways distance counts double: for Right, a control 100 straight ahead scores 100 and
    // beats one 60 ahead and 30 up, which scores 120.
    float score = along + 2 * across;
    if (!best || score < bestScore) {
      best = &c;
      bestScore = score;
    }
  }
  if (best) focused_ = best->s;
}

// Does nothing unless the pressed control is a usable slider. The pointer need not be over it, and
// just its x matters.
void UiSystem::DragSlider(Vec2 screen) {
  auto* slider = dynamic_cast<Slider*>(pressed_.get());
  if (!slider || !slider->interactable || !slider->isActiveAndEnabled()) return;
  Canvas* canvas = slider->gameObject().GetComponentInParent<Canvas>();
  const float s = canvas ? ScaleFor(*canvas) : 1;
  if (s > 0) slider->DragTo(screen.x / s);
}

void UiSystem::PreUpdate() {
  const Input& in = runtime_.input();
  if (in.GetMouseButtonDown(0)) {
    Selectable* s = SelectableAt(in.pointerDownPosition());
    // A press on an unusable control is dropped here, so its release clicks nothing either.
    pressed_ = s && s->interactable && s->isActiveAndEnabled() ? s : nullptr;
    if (pressed_) pressed_->pressed_ = true;
    DragSlider(in.pointerDownPosition());
  } else if (in.GetMouseButton(0) && pressed_) {
    DragSlider(in.mousePosition());
  }
  // Not an else branch, so a tap that goes down and up within one frame still clicks.
  if (in.GetMouseButtonUp(0) && pressed_) {
    DragSlider(in.pointerUpPosition());
    Ref<Selectable> was = pressed_;
    // Cleared before the handlers run, so a click that unloads the scene or starts something new
    // finds no press in progress.
    pressed_ = nullptr;
    was->pressed_ = false;
    if (auto* slider = dynamic_cast<Slider*>(was.get())) {
      // A slider follows the finger wherever it goes and is let go wherever it is lifted.
      slider->EndDrag();
    } else if (SelectableAt(in.pointerUpPosition()) == was.get() && was->interactable &&
               was->isActiveAndEnabled()) {
      // A click needs the release over the same control, still usable.
      was->OnClick();
    }
  }
  // Shortcuts and navigation come after the pointer, so they test reachability against whatever
  // its click has opened or closed.
  ClickShortcuts(in);
  Navigate(in);
}

void UiSystem::Draw(RenderBackend& backend) {
  Collect(scratch_);
  Viewport v = backend.View();
  for (const Placed& p : scratch_) {
    // Drawing scales by the backend's view height, whereas hit tests use the input's screen
    // height.
    float scale = static_cast<float>(v.h) / p.canvas->referenceResolution.y;
    UiDrawContext ctx{backend, scale, p.canvas->referenceResolution.y, textScale_};
    if (p.graphic->isActiveAndEnabled()) p.graphic->DrawGraphic(ctx, p.rect);
  }
  DrawFocus(backend);
}

void UiSystem::DrawFocus(RenderBackend& backend) {
  InputDevice device = runtime_.input().lastDevice();
  if (!focused_ || (device != InputDevice::Keyboard && device != InputDevice::Gamepad)) return;
  const NavigationGroup* group = focused_->gameObject().GetComponentInParent<NavigationGroup>();
  // Reachable refills the scratch list through its hit test, and the loop below reads that fresh
  // list.
  if (!group || !Reachable(*focused_)) return;
  for (const Placed& p : scratch_) {
    if (&p.graphic->gameObject() != &focused_->gameObject()) continue;
    float scale = static_cast<float>(backend.View().h) / p.canvas->referenceResolution.y;
    float w = group->ringWidth * scale, gap = 4 * scale;
    float x = p.rect.x * scale - gap, right = (p.rect.x + p.rect.w) * scale + gap;
    // Flips y to the backend's top-left origin: at scale 1 and reference height 720, a rectangle
    // at y 100 and 50 high spans 570 to 620, or 566 to 624 with the gap.
    float top = (p.canvas->referenceResolution.y - p.rect.y - p.rect.h) * scale - gap;
    float bottom = (p.canvas->referenceResolution.y - p.rect.y) * scale + gap;
    // The horizontal bars reach one ring width past both sides to fill the corners, so the
    // vertical ones need just the height between them.
    backend.DrawRect({x - w, top - w, right - x + 2 * w, w}, group->focusColor);
    backend.DrawRect({x - w, bottom, right - x + 2 * w, w}, group->focusColor);
    backend.DrawRect({x - w, top, w, bottom - top}, group->focusColor);
    backend.DrawRect({right, top, w, bottom - top}, group->focusColor);
    return;
  }
}

}  // namespace dash
