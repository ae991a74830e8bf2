#pragma once

#include "engine/services/haptics.h"

namespace dash {

// The browser's vibration (navigator.vibrate), where the browser has it and allows it: desktop
// browsers and some phones have none, and a page may refuse before the first touch.
class BrowserHaptics final : public Haptics {
 public:
  void Pulse(float strength, int milliseconds) override;
};

}  // namespace dash
