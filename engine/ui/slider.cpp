#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace dash {

void Slider::OnAttach() {
  Selectable::OnAttach();
  Show();
}

void Slider::SetValue(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == value_) return;
  SetValueWithoutNotify(v);
  auto handlers = onValueChanged;
  for (auto& h : handlers) h(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = std::clamp(v, 0.0f, 1.0f);
  Show();
}

void Slider::DragTo(float canvasX) {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const UiRect r = rect->WorldRect();
  const float span = r.w - 2 * inset;
  if (span <= 0) return;
  SetValue((canvasX - r.x - inset) / span);
}

void Slider::EndDrag() {
  auto handlers = onChangeEnded;
  for (auto& h : handlers) h(value_);
}

void Slider::Step(int direction) {
  // Kept on the steps, so that a few presses reach the ends and 0.7 stays 0.7.
  const float steps = std::round(value_ / step) + static_cast<float>(direction);
  SetValue(steps * step);
  EndDrag();
}

void Slider::Show() {
  // The value's point on the track: the fraction of the width, kept `inset` clear of each end.
  // Only the sideways placing is the slider's: the builder's heights stand.
  const float shift = inset * (1 - 2 * value_);
  if (fill) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = value_;
    fill->pivot.x = 0;
    fill->anchoredPosition.x = inset;
    fill->sizeDelta.x = -2 * inset * value_;
  }
  if (handle) {
    handle->anchorMin.x = handle->anchorMax.x = value_;
    handle->pivot.x = 0.5f;
    handle->anchoredPosition.x = shift;
  }
}

}  // namespace dash
