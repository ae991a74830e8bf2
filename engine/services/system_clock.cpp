/*
 * Reads the system's clocks afresh on each call and keeps no state of its own.
 */
#include "engine/services/system_clock.h"

#include <chrono>
#include <ctime>

namespace dash {

LocalDate SystemClock::LocalToday() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1, while the day
  // already starts at 1.
  return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int64_t SystemClock::UtcNowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

int64_t SystemClock::SteadyMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace dash
