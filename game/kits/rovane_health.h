#pragma once

#include "game/fighter/health.h"

namespace dash::game {

class RovaneCloneScript;

// Rovane's health: a blow from a side, while no technique runs and the escape has recharged, is
// escaped instead of taken: the fighter plays the bird escape (`cloneScript`'s "Defend", out of
// reach until the landing's FinishEscape). It recharges for `escapeDelay` seconds after each
// escape, so only the first blow of a rush is escaped. The blow forms with a push and with no
// side are never escaped.
class RovaneHealth : public Health {
 public:
  RovaneCloneScript* cloneScript = nullptr;
  float escapeDelay = 12;
  // Seconds left of the recharge.
  float currentDelay = 0;

  void Update() override;
  void Dying(const std::string& direction) override;
  using Health::Dying;
  void FinishEscape();

  DASH_MESSAGES()
};

}  // namespace dash::game
