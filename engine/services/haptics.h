#pragma once

namespace dash {

// The device's buzz: a gamepad's rumble motors, a phone browser's vibration. A pulse a device
// cannot give is dropped without a word; nothing waits for it.
class Haptics {
 public:
  virtual ~Haptics() = default;
  // One pulse of `milliseconds` at `strength` (0..1; where a motor has one strength only, a
  // weaker pulse is a shorter one).
  virtual void Pulse(float strength, int milliseconds) = 0;
};

}  // namespace dash
