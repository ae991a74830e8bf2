#pragma once

#include <vector>

#include "engine/core/runtime_system.h"
#include "engine/core/vec.h"
#include "engine/ui/rect_transform.h"

namespace dash {

class Runtime;
class Canvas;
class Graphic;
class Selectable;
class RenderBackend;
class Input;

// Lays out, draws and clicks the interface. Works at any time scale and without a window: the
// layout follows the input's screen size, so scripted taps click buttons in headless runs too.
class UiSystem : public RuntimeSystem {
 public:
  explicit UiSystem(Runtime& runtime);

  void Register(Canvas& c) { canvases_.push_back(&c); }
  void Register(Selectable& s) { selectables_.push_back(&s); }
  void Unregister(const Canvas& c);
  void Unregister(const Selectable& s);

  // Canvas units per screen pixel.
  float ScaleFor(const Canvas& c) const;
  // The topmost graphic under a point given in screen pixels (origin bottom-left), or null.
  Graphic* HitTest(Vec2 screenPixels) const;
  // The selectable a press at `screenPixels` would reach.
  Selectable* SelectableAt(Vec2 screenPixels) const;
  // Where a widget is on the screen, in pixels with origin bottom-left (tests and the bot).
  Vec2 ScreenCenterOf(const RectTransform& rect) const;

  // The control that Return clicks and the arrows move from; null when none.
  Selectable* focused() const { return focused_.get(); }
  // Puts the focus on `s` (a panel that opens may offer its first control); null clears it.
  void SetFocus(Selectable* s);
  // Clicks `s` as a tap on its centre would, when a tap could reach it. True when it clicked.
  bool ClickLikeATap(Selectable& s);

  // Every text drawn this much larger where it fits its box (a player's larger text); 1: as built.
  void SetTextScale(float scale) { textScale_ = scale; }
  float textScale() const { return textScale_; }

  void PreUpdate() override;
  void Draw(RenderBackend& backend);
  void OnSceneUnloaded() override {
    pressed_ = {};
    focused_ = {};
  }

 private:
  struct Placed {
    Graphic* graphic;
    UiRect rect;
    const Canvas* canvas;
  };
  // Every visible graphic in draw order, with its rectangle.
  void Collect(std::vector<Placed>& out) const;
  void CollectTree(Transform& t, const UiRect& parent, const Canvas& canvas,
                   std::vector<Placed>& out) const;
  std::vector<Canvas*> SortedCanvases() const;
  // Usable and the one a tap at its centre would reach.
  bool Reachable(Selectable& s) const;
  void ClickShortcuts(const Input& in);
  void Navigate(const Input& in);
  // The slider being pressed, if that is what is pressed, follows the pointer at `screenPixels`.
  void DragSlider(Vec2 screenPixels);
  void DrawFocus(RenderBackend& backend);

  Runtime& runtime_;
  std::vector<Canvas*> canvases_;
  std::vector<Selectable*> selectables_;
  Ref<Selectable> pressed_;
  Ref<Selectable> focused_;
  mutable std::vector<Placed> scratch_;
  float textScale_ = 1;
};

}  // namespace dash
