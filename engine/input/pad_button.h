#pragma once

namespace dash {

// Buttons of a gamepad in the usual layout (A at the bottom of the face buttons, B to its right).
// The triggers count as buttons once pressed past half-way.
enum class PadButton {
  None,
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  LeftTrigger,
  RightTrigger,
  Count
};

// Which kind of input the player used last (hints on the screen follow it).
enum class InputDevice { None, Pointer, Keyboard, Gamepad };

}  // namespace dash
