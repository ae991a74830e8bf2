#pragma once

#include "game/fighter/health.h"

namespace dash::game {

// Caldor's health: a blow from a side, while no technique runs, is parried with the chance
// `percentAutoDef` (drawn from the game's seeded random source): the fighter plays "Defend", out of
// reach and with techniques and the throw held off until the clip calls FinishDefend. The blow
// forms with a push and with no side are never parried.
class CaldorHealth : public Health {
 public:
  float percentAutoDef = 0.3f;

  void Dying(const std::string& direction) override;
  using Health::Dying;
  void FinishDefend();

  DASH_MESSAGES()
};

}  // namespace dash::game
