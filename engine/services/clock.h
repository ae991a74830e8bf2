#pragma once

#include <cstdint>

#include "engine/services/local_date.h"

namespace dash {

// Wall-clock time, behind an interface so that tests can pick the day.
class Clock {
 public:
  virtual ~Clock() = default;

  // Today in the player's time zone.
  virtual LocalDate LocalToday() const = 0;
  // Milliseconds since the Unix epoch, UTC. The player can set it back or forward.
  virtual int64_t UtcNowMs() const = 0;
  // Milliseconds from an arbitrary start on a clock that never goes backwards: for waits that
  // must not grow or shrink when the player changes the device's time.
  virtual int64_t SteadyMs() const = 0;
};

}  // namespace dash
