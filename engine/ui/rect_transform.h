#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"

namespace dash {

// A rectangle in canvas units (the canvas's reference resolution, origin bottom-left, y up),
// placed against its parent's rectangle by anchors, like every interface layout system does:
// anchors are fractions of the parent; offsets and size are in canvas units.
struct UiRect {
  float x = 0, y = 0, w = 0, h = 0;  // bottom-left corner and size
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 center() const { return {x + w / 2, y + h / 2}; }
};

class RectTransform : public Behaviour {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};  // pivot's offset from the anchor point
  Vec2 sizeDelta{100, 100};  // size beyond the anchors' span

  // Convenience set-ups for scene builders.
  RectTransform& Anchor(Vec2 anchor) {
    anchorMin = anchorMax = pivot = anchor;
    return *this;
  }
  RectTransform& Stretch(float inset = 0) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-2 * inset, -2 * inset};
    anchoredPosition = {};
    return *this;
  }
  RectTransform& At(Vec2 position) {
    anchoredPosition = position;
    return *this;
  }
  RectTransform& Size(Vec2 size) {
    sizeDelta = size;
    return *this;
  }

  UiRect Compute(const UiRect& parent) const;
  // This widget's rectangle in its canvas (walks up the parents).
  UiRect WorldRect() const;
};

}  // namespace dash
