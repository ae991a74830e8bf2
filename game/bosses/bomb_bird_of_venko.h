#pragma once

#include <string>

#include "game/enemies/enemy_health.h"

namespace dash::game {

// The thrown bomb's one-blow health: any death form blows it up once. A thrown bomb is part of
// its thrower's technique, so its end neither scores nor counts toward the wave.
class BombBirdOfVenko : public EnemyHealth {
 public:
  void OnBecameInvisible() override;

  using EnemyHealth::DyingBySkill;
  void Dying(const std::string& direction, float xForce, float yForce) override;
  void Dying(const std::string& direction) override;
  void DyingByFennickSkick(const std::string& direction) override;
  void DyingBySkill(const std::string& direction) override;
  void DyingBySkill() override;
  void DyingBySkill(const std::string& direction, float xForce, float yForce) override;
};

}  // namespace dash::game
