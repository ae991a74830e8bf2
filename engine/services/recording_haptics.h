#pragma once

#include <vector>

#include "engine/services/haptics.h"

namespace dash {

// Haptics for tests: keeps every pulse asked for, in order.
class RecordingHaptics final : public Haptics {
 public:
  struct Buzz {
    float strength;
    int milliseconds;
  };

  void Pulse(float strength, int milliseconds) override {
    pulses_.push_back({strength, milliseconds});
  }
  const std::vector<Buzz>& pulses() const { return pulses_; }

 private:
  std::vector<Buzz> pulses_;
};

}  // namespace dash
