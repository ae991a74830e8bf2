#include "game/tutorial/unscaled_bounce.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace dash::game {

void UnscaledBounce::OnEnable() {
  // Wherever it was put while hidden is where it bobs about.
  rest_ = CurrentPosition();
  hasRest_ = true;
  elapsed_ = 0;
  Apply();
}

void UnscaledBounce::Update() {
  // Moved by someone else since the last frame: bob about the new place.
  const Vec2 now = CurrentPosition();
  if (hasRest_ && (now.x != applied_.x || now.y != applied_.y)) rest_ = now;
  elapsed_ += Time::unscaledDeltaTime();
  Apply();
}

Vec2 UnscaledBounce::CurrentPosition() const {
  if (auto* widget = GetComponent<RectTransform>()) return widget->anchoredPosition;
  return transform().localPosition().xy();
}

void UnscaledBounce::Apply() {
  if (!hasRest_ || period <= 0) return;
  // 0 at rest, 1 at the far end: a press toward the screen and back, once per period.
  const float phase = std::fmod(elapsed_, period) / period;
  const float swing = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * phase);
  const Vec2 at{rest_.x + offset.x * swing, rest_.y + offset.y * swing};
  applied_ = at;
  if (auto* widget = GetComponent<RectTransform>()) {
    widget->anchoredPosition = at;
  } else {
    const Vec3 local = transform().localPosition();
    transform().SetLocalPosition({at.x, at.y, local.z});
  }
  const float size = 1 + scalePulse * swing;
  transform().SetLocalScale({size, size, 1});
}

}  // namespace dash::game
