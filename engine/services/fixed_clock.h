#pragma once

#include <cstdint>

#include "engine/services/clock.h"

namespace dash {

// A clock that only moves when told to. The date and the milliseconds are set independently:
// Advance() never turns the day over, so a test states the day it means. Setting the UTC time
// (the player changing the device's clock) leaves the steady time alone; Advance moves both.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(LocalDate today = {}, int64_t utc_now_ms = 0)
      : today_(today), utcNowMs_(utc_now_ms) {}

  LocalDate LocalToday() const override { return today_; }
  int64_t UtcNowMs() const override { return utcNowMs_; }
  int64_t SteadyMs() const override { return steadyMs_; }

  void SetLocalToday(LocalDate today) { today_ = today; }
  void SetUtcNowMs(int64_t utc_now_ms) { utcNowMs_ = utc_now_ms; }
  void Advance(int64_t ms) {
    utcNowMs_ += ms;
    if (ms > 0) steadyMs_ += ms;
  }

 private:
  LocalDate today_;
  int64_t utcNowMs_;
  int64_t steadyMs_ = 0;
};

}  // namespace dash
