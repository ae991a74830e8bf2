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
  // Milliseconds since the Unix epoch, UTC.
  virtual int64_t UtcNowMs() const = 0;
};

}  // namespace dash
