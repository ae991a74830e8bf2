/*
 * Places a panel from the canvas animator's state and time. LateUpdate matches the state name,
 * clamps and eases the time, and Place applies it to the position, the veil and shown_.
 */
#include "game/menus/panel_slide.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace dash::game {
namespace {

// Fast out, soft landing: reads as a slide rather than a jump.
float EaseOut(float t) {
  // Half the time covers 1 - 0.125 = 0.875 of the way.
  float u = 1 - t;
  return 1 - u * u * u;
}

}  // namespace

void PanelSlide::Start() { Place(0); }

void PanelSlide::LateUpdate() {
  if (!canvasAnimator) return;
  const std::string& state = canvasAnimator->CurrentState();
  bool opening = !openState.empty() && state == openState;
  bool closing = !closeState.empty() && state == closeState;
  if (!opening && !closing) return;
  float t = std::clamp(canvasAnimator->NormalizedTime(), 0.0f, 1.0f);
  float eased = EaseOut(t);
  // Closing mirrors the curve: at half time 0.125 is left.
  Place(opening ? eased : 1 - eased);
}

void PanelSlide::Place(float t) {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  rect->anchoredPosition = hiddenPosition + (shownPosition - hiddenPosition) * t;
  shown_ = t > 0.5f;
  // Touches the veil just when its state has to change.
  if (veil && veil->activeSelf() != (t > 0)) veil->SetActive(t > 0);
}

}  // namespace dash::game
