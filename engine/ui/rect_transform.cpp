/*
 * Works out a widget's rectangle from its anchors, pivot, offset and size, recursing up the
 * parents until a canvas or a parentless object supplies the root rectangle.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace dash {

UiRect RectTransform::Compute(const UiRect& p) const {
  float minX = p.x + anchorMin.x * p.w, maxX = p.x + anchorMax.x * p.w;
  float minY = p.y + anchorMin.y * p.h, maxY = p.y + anchorMax.y * p.h;
  float w = (maxX - minX) + sizeDelta.x;
  float h = (maxY - minY) + sizeDelta.y;
  // The pivot sits at the anchors' reference point (interpolated by pivot) plus the offset.
  float px = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
  float py = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
  // Default anchors and pivot with size 100 by 100 in a 1280 by 720 parent put the pivot at (640,
  // 360), so the corner lands at (590, 310).
  return {px - pivot.x * w, py - pivot.y * h, w, h};
}

UiRect RectTransform::WorldRect() const {
  Transform* parent = transform().parent();
  if (GetComponent<Canvas>() || !parent) {
    Canvas* canvas = GetComponent<Canvas>();
    Vec2 ref = canvas ? canvas->referenceResolution : Vec2{1280, 720};
    return {0, 0, ref.x, ref.y};
  }
  auto* parentRect = parent->gameObject().GetComponent<RectTransform>();
  UiRect p = parentRect ? parentRect->WorldRect() : UiRect{0, 0, 1280, 720};
  return Compute(p);
}

}  // namespace dash
