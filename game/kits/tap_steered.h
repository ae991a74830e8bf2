#pragma once

namespace dash {
class Input;
}  // namespace dash

namespace dash::game {

class DirectionControl;

// A technique that, while it runs, turns the fighter toward the half of the screen a tap lands on
// (the combo, the barrage, the spinning charge). Its kill line then sweeps that side.
class TapSteered {
 public:
  virtual ~TapSteered() = default;
  // The technique is in the part of its cast that listens to taps.
  virtual bool TakesTaps() const = 0;

  // A tap that lands this frame above the button strip, outside a pause, turns `facing` toward
  // its half; a tap exactly on the middle turns nothing. True when the fighter turned.
  static bool TurnToTap(const Input& input, DirectionControl& facing);
  // The half such a tap landed on this frame: "left", "right", or empty for no such tap.
  static const char* TapSide(const Input& input);
};

}  // namespace dash::game
