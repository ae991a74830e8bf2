/*
 * Keeps a map of open controllers, keyed by SDL's instance id, and turns their events into queued
 * pad presses and releases. Device events add and remove entries; axis events look the pad up
 * there, because each pad remembers whether its own triggers are held. Button events go straight
 * through the mapping without touching the map, so the same button on two pads reaches the input
 * as one button.
 */
#include "engine/host/sdl_gamepad_bridge.h"

namespace dash {
namespace {
// Pressed past half-way, released below a quarter, so a trigger resting near the middle does not
// chatter.
constexpr int kTriggerPress = 16384, kTriggerRelease = 8192;
}  // namespace

SdlGamepadBridge::~SdlGamepadBridge() {
  // Each entry holds exactly one SDL open, so one close per entry balances the count.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
}

void SdlGamepadBridge::Rumble(float strength, int milliseconds) {
  if (strength <= 0 || milliseconds <= 0) return;
  // Strength above 1 is capped, since a larger product would not fit the 16-bit motor values. A
  // strength of 0.5 gives about 32767 for the low motor and 19660 for the high one.
  const float s = strength > 1 ? 1 : strength;
  const auto low = static_cast<Uint16>(s * 0xFFFF);
  const auto high = static_cast<Uint16>(s * 0.6f * 0xFFFF);
  for (auto& [id, pad] : pads_) {
    SDL_GameControllerRumble(pad.controller, low, high, static_cast<Uint32>(milliseconds));
  }
}

PadButton SdlGamepadBridge::MapButton(int b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::DpadRight;
    default:
      // Buttons outside this layout become None, which Handle reports as unused.
      return PadButton::None;
  }
}

void SdlGamepadBridge::Trigger(bool& held, int value, PadButton button) {
  // Between the two thresholds the state stays as it was: a pull to 20000 presses, easing back to
  // 10000 changes nothing, and 8000 releases. Axis events arrive in streams, so `held` also keeps
  // one pull from queuing many presses.
  if (!held && value > kTriggerPress) {
    held = true;
    input_.QueuePadDown(button);
  } else if (held && value < kTriggerRelease) {
    held = false;
    input_.QueuePadUp(button);
  }
}

bool SdlGamepadBridge::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // Here `which` is a device index, valid only for opening; the removed and axis events carry
      // the instance id, so that is the key stored.
      SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
      if (!controller) return true;
      SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      if (pads_.contains(id)) {
        SDL_GameControllerClose(controller);  // opened twice: SDL counts the opens
      } else {
        pads_[id].controller = controller;
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(e.cdevice.which);
      if (it != pads_.end()) {
        SDL_GameControllerClose(it->second.controller);
        pads_.erase(it);
      }
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      PadButton b = MapButton(e.cbutton.button);
      if (b == PadButton::None) return false;
      if (e.type == SDL_CONTROLLERBUTTONDOWN) {
        input_.QueuePadDown(b);
      } else {
        input_.QueuePadUp(b);
      }
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = pads_.find(e.caxis.which);
      // Motion from a pad that was never opened, or is already gone, has no trigger state to
      // update.
      if (it == pads_.end()) return false;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        Trigger(it->second.leftTrigger, e.caxis.value, PadButton::LeftTrigger);
      } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        Trigger(it->second.rightTrigger, e.caxis.value, PadButton::RightTrigger);
      } else {
        return false;
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace dash
