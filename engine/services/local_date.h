#pragma once

namespace dash {

// A calendar day on the player's wall clock (month 1-12, day 1-31), for daily rewards and the like.
struct LocalDate {
  int year = 1970;
  int month = 1;
  int day = 1;

  friend bool operator==(const LocalDate&, const LocalDate&) = default;
};

}  // namespace dash
