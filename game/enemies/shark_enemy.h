#pragma once

#include "game/enemies/abstract_enemy.h"

namespace dash::game {

class Shark;

// The shark's side of the enemy contract: it is tagged "Enemy", so the fighter's dash stops at it
// and his strike, a kunai or a technique reach it as they reach any enemy. Whatever reaches it
// cuts it at once. It belongs to the enemy that called it, not to the wave.
class SharkEnemy : public AbstractEnemy {
 public:
  void Awake() override;

  using AbstractEnemy::Dying;
  using AbstractEnemy::DyingBySkill;
  void Stun() override;
  void Dying() override;
  void DyingBySkill() override;
  void DyingBySkill(float xForce, float yForce) override;
  void DyingByFennickSkill() override;
  bool CountsTowardWave() const override { return false; }

  DASH_MESSAGES()

 private:
  Shark* shark_ = nullptr;

  void Cut(const char* how);
};

}  // namespace dash::game
