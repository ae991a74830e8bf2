#pragma once

#include "game/fighter/health.h"

namespace dash::game {

// Grath's health: a blow from a side is, with the chance `percentAutoDef` (drawn from the game's
// seeded random source), dissolved: outside a technique the fighter bursts into water
// ("WaterExplosion"), out of reach and with techniques and the throw held off until its clips
// re-form it (GrathAppear, RealAppear, SetCanAttackWhenAppear); during a technique the blow is
// simply lost. Other blows land as ever.
class GrathHealth : public Health {
 public:
  float percentAutoDef = 0.3f;

  void Dying(const std::string& direction) override;
  using Health::Dying;

  void GrathAppear();
  void RealAppear();
  void SetCanAttackWhenAppear();

  DASH_MESSAGES()
};

}  // namespace dash::game
