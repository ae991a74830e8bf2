#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/input/key.h"
#include "engine/input/pad_button.h"
#include "engine/render/color.h"

namespace dash {

class Graphic;

// A key or a gamepad button that clicks a control exactly as a tap on it would: only while a tap
// could reach it (shown, usable, not covered by a panel). `when`, if set, must agree too, so one
// pad button can serve a left and a right control.
struct Shortcut {
  Key key = Key::Unknown;
  PadButton pad = PadButton::None;
  std::function<bool()> when;
};

// Something the pointer can press: a press on it followed by a release over it is a click.
// Presses are not swallowed: game code still sees the raw pointer.
class Selectable : public Behaviour {
 public:
  bool interactable = true;
  Graphic* targetGraphic = nullptr;  // tinted to show pressed / disabled; defaults to own graphic
  Color pressedTint = Color{0.78f, 0.78f, 0.78f, 1};
  Color disabledTint = Color{0.6f, 0.6f, 0.6f, 0.55f};
  std::vector<Shortcut> shortcuts;

  ~Selectable() override;
  bool pressed() const { return pressed_; }
  virtual void OnClick() = 0;

  void Start() override;
  void LateUpdate() override;

 protected:
  void OnAttach() override;

 private:
  friend class UiSystem;
  bool pressed_ = false;
};

class Button : public Selectable {
 public:
  std::vector<std::function<void()>> onClick;
  Button& AddListener(std::function<void()> fn) {
    onClick.push_back(std::move(fn));
    return *this;
  }
  void OnClick() override;
};

// A switch. Setting `isOn` from code notifies the listeners too, as a press would; use
// SetIsOnWithoutNotify to change it silently.
class Toggle : public Selectable {
 public:
  std::vector<std::function<void(bool)>> onValueChanged;
  GameObject* graphic = nullptr;  // shown while on (the check mark)

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Toggle& AddListener(std::function<void(bool)> fn) {
    onValueChanged.push_back(std::move(fn));
    return *this;
  }
  void OnClick() override { SetIsOn(!isOn_); }

 private:
  void ShowGraphic();
  bool isOn_ = true;
};

}  // namespace dash
