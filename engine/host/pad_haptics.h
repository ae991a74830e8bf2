#pragma once

#include "engine/services/haptics.h"

namespace dash {

class SdlGamepadBridge;

// Haptics on the pads of a window's run: each pulse rumbles every pad plugged in.
class PadHaptics final : public Haptics {
 public:
  explicit PadHaptics(SdlGamepadBridge& pads) : pads_(pads) {}
  void Pulse(float strength, int milliseconds) override;

 private:
  SdlGamepadBridge& pads_;
};

}  // namespace dash
