#pragma once

#include <string>

#include "game/enemies/enemy_health.h"

namespace dash::game {

class BossController;

// The component boss's health: blows push it back while points remain; its death is counted
// once (score, the wave's kill, trace) and closes the boss encounter.
class BossHealth : public EnemyHealth {
 public:
  void Awake() override;

  using EnemyHealth::DyingBySkill;
  void Dying(const std::string& direction, float xForce, float yForce) override;
  void Dying(const std::string& direction) override;
  void DyingByFennickSkick(const std::string& direction) override;
  void DyingBySkill(const std::string& direction) override;
  void DyingBySkill() override;

  DASH_MESSAGES()

 private:
  bool Dead() const;
  // One point off; false (and the push-back started) while points remain.
  bool CountBlow();
  void BossDeath(float xForce, float yForce, const char* how);
  // The x sign of a death kick: the controller's walking direction decides it.
  bool WalksRight() const;

  BossController* controller_ = nullptr;
};

}  // namespace dash::game
