#pragma once

#include <cstdint>

#include "engine/services/clock.h"

namespace dash {

// The device's clock. It can jump when the player changes it: never use it to time gameplay.
class SystemClock final : public Clock {
 public:
  LocalDate LocalToday() const override;
  int64_t UtcNowMs() const override;
  int64_t SteadyMs() const override;
};

}  // namespace dash
