/*
 * Answers a refused press with a fading shake and a timed note, and tints the face while there is
 * nothing to spend. Answer starts both timers when refusal gives a reason; LateUpdate runs them
 * down and applies position, note and tint.
 */
#include "game/flow/press_answer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/services/event_trace.h"

namespace dash::game {
namespace {

constexpr float kShakeAmplitude = 9;  // canvas units
constexpr float kShakeFrequency = 38;  // radians per second
const Color kEmptyTint{0.45f, 0.45f, 0.45f, 0.8f};

}  // namespace

std::string SecondsLeft(float seconds) {
  // 2.1 seconds reads "3 s", exactly 3 also reads "3 s", and a negative time reads "0 s".
  return std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0f)))) + " s";
}

void PressAnswer::Start() {
  // LateUpdate rewrites the position from this one every frame, so a move made elsewhere after
  // Start does not hold.
  if (auto* rect = GetComponent<RectTransform>()) rest_ = rect->anchoredPosition;
  if (note) note->gameObject().SetActive(false);
}

void PressAnswer::Answer() {
  const std::string why = refusal ? refusal() : std::string();
  if (why.empty()) return;
  shakeLeft_ = kShakeSeconds;
  noteLeft_ = kNoteSeconds;
  if (note) {
    note->text = why;
    note->gameObject().SetActive(true);
  }
  EventTrace::Emit("press_refused", {{"button", gameObject().name()}, {"note", why}});
}

void PressAnswer::LateUpdate() {
  const float dt = Time::unscaledDeltaTime();
  if (auto* rect = GetComponent<RectTransform>()) {
    float dx = 0;
    if (shakeLeft_ > 0) {
      shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
      // Falls from 1 to 0: with 0.175 of 0.35 seconds left the swing is at most 4.5 units, and at
      // the end dx is 0, so the button lands exactly on its resting place.
      const float fade = shakeLeft_ / kShakeSeconds;
      dx = kShakeAmplitude * fade * std::sin(shakeLeft_ * kShakeFrequency);
    }
    rect->anchoredPosition = {rest_.x + dx, rest_.y};
  }
  if (noteLeft_ > 0) {
    noteLeft_ -= dt;
    if (noteLeft_ <= 0 && note) note->gameObject().SetActive(false);
  }
  looksEmpty_ = empty && empty();
  if (face) face->color = looksEmpty_ ? kEmptyTint : Color::White();
}

}  // namespace dash::game
