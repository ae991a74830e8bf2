#pragma once

#include <SDL.h>

#include "engine/host/sdl_gamepad_bridge.h"
#include "engine/input/pad_button.h"

namespace dash::test {

// A gamepad on SDL's virtual joystick driver, in the game-controller layout: the real host sees
// it through the game-controller layer like a plugged-in one.
class ScriptedPad {
 public:
  ScriptedPad() {
    // SDL keeps pads quiet while no window has the keyboard focus, which an offscreen window
    // never gets.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Scripted pad";
    const int index = initialised_ ? SDL_JoystickAttachVirtualEx(&desc) : -1;
    joystick_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  }
  ~ScriptedPad() {
    if (joystick_) {
      SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
      SDL_JoystickClose(joystick_);
      for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
      }
    }
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  ScriptedPad(const ScriptedPad&) = delete;
  ScriptedPad& operator=(const ScriptedPad&) = delete;

  bool ok() const { return joystick_ != nullptr; }

  void Set(PadButton b, bool down) {
    if (b == PadButton::LeftTrigger || b == PadButton::RightTrigger) {
      SDL_JoystickSetVirtualAxis(joystick_,
                                 b == PadButton::LeftTrigger ? SDL_CONTROLLER_AXIS_TRIGGERLEFT
                                                             : SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
                                 down ? SDL_JOYSTICK_AXIS_MAX : 0);
      return;
    }
    for (int sdl = 0; sdl < SDL_CONTROLLER_BUTTON_MAX; ++sdl) {
      if (SdlGamepadBridge::MapButton(sdl) == b) {
        SDL_JoystickSetVirtualButton(joystick_, sdl, down ? SDL_PRESSED : SDL_RELEASED);
      }
    }
  }

 private:
  bool initialised_ = false;
  SDL_Joystick* joystick_ = nullptr;
};

}  // namespace dash::test
