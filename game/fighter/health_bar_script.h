#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash::game {

// The health bar: the `healthBar` object's horizontal scale shows current over max health.
class HealthBarScript : public Behaviour {
 public:
  static constexpr float delay = 2;

  float max_Health = 0;
  float current_Health = 0;
  GameObject* healthBar = nullptr;
  float healthBarDelay = 0;
  bool isActive = false;
  bool isPlayer = false;
  static inline Ref<HealthBarScript> instance;

  void Awake() override;
  void Start() override;
  void Update() override;

  void DecreaseHealth(float damage);
  // Always one point, whatever `addHealth` says, never above `max_Health`.
  void IncreaseHealth(float addHealth);
  void UpdateHealthBar();
  void DeActiveAfterSeconds(float seconds);

  DASH_MESSAGES()

 private:
  Routine HideLater(float seconds);
};

}  // namespace dash::game
