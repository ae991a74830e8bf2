/*
 * Registers controls with UiSystem for as long as they live, tints their graphic in LateUpdate and
 * passes clicks and toggle changes to listeners.
 */
#include "engine/ui/button.h"

#include "engine/core/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace dash {

Selectable::~Selectable() {
  if (auto* ui = runtime().FindSystem<UiSystem>()) ui->Unregister(*this);
}

void Selectable::OnAttach() { runtime().System<UiSystem>().Register(*this); }

void Selectable::Start() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::LateUpdate() {
  if (!targetGraphic) return;
  // Disabled wins over pressed.
  targetGraphic->stateTint = !interactable ? disabledTint : pressed_ ? pressedTint : Color::White();
}

void Button::OnClick() {
  // Copy: a handler may add listeners or destroy this button.
  auto handlers = onClick;
  for (auto& h : handlers) h();
}

void Toggle::SetIsOn(bool on) {
  // Stops recursion: isOn_ changes before the handlers run, so one that sets the same value again
  // returns here.
  if (on == isOn_) return;
  isOn_ = on;
  ShowGraphic();
  auto handlers = onValueChanged;
  for (auto& h : handlers) h(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (graphic) graphic->SetActive(isOn_);
}

}  // namespace dash
