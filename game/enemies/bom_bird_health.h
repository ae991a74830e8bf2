#pragma once

#include <string>

#include "game/enemies/enemy_health.h"

namespace dash::game {

// The flying bomb's one-blow health: any death form blows it up once, scores and counts the kill;
// a bomb that escapes off the screen counts the same way.
class BomBirdHealth : public EnemyHealth {
 public:
  void Start() override;
  void OnBecameInvisible() override;

  using EnemyHealth::DyingBySkill;
  void Dying(const std::string& direction, float xForce, float yForce) override;
  void Dying(const std::string& direction) override;
  void DyingByFennickSkick(const std::string& direction) override;
  void DyingBySkill(const std::string& direction) override;
  void DyingBySkill() override;
  void DyingBySkill(const std::string& direction, float xForce, float yForce) override;

  // The one death, whatever its cause; `how` goes to the trace. Also how a bomb that goes away
  // alive (escaped, blown up on the fighter, crashed into an enemy) is counted.
  void Explode(const char* how);
};

}  // namespace dash::game
