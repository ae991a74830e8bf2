/*
 * Shows one line of text for a short countdown and fades it out together with its plate. Say
 * reaches the notice through Instance, Show restarts the countdown, and Update spends it in
 * unscaled time, so a paused game does not hold the line on screen.
 */
#include "game/menus/menu_notice.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/event_trace.h"

namespace dash::game {

void MenuNotice::Say(const std::string& line) {
  if (MenuNotice* notice = Instance.get()) notice->Show(line);
}

void MenuNotice::Awake() {
  Instance = this;
  if (text) text->gameObject().SetActive(false);
  if (plate) {
    // Kept because Update overwrites the plate's alpha; Show and the fade both work from this
    // value.
    plateAlpha_ = plate->color.a;
    plate->gameObject().SetActive(false);
  }
}

void MenuNotice::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void MenuNotice::Show(const std::string& line) {
  left_ = kSeconds;
  if (!text) return;
  text->text = line;
  text->color.a = 1;
  text->gameObject().SetActive(true);
  if (plate) {
    plate->color.a = plateAlpha_;
    plate->gameObject().SetActive(true);
  }
  EventTrace::Emit("menu_notice", {{"line", line}});
}

void MenuNotice::Update() {
  if (left_ <= 0 || !text) return;
  left_ -= Time::unscaledDeltaTime();
  // Stays at 1 until 0.4 s remain, then falls evenly: 0.1 s left gives 0.25.
  const float fade = std::clamp(left_ / kFadeSeconds, 0.0f, 1.0f);
  text->color.a = fade;
  if (plate) plate->color.a = plateAlpha_ * fade;
  if (left_ <= 0) {
    text->gameObject().SetActive(false);
    if (plate) plate->gameObject().SetActive(false);
  }
}

std::string MenuNotice::showing() const {
  return text && text->gameObject().activeSelf() ? text->text : std::string();
}

}  // namespace dash::game
