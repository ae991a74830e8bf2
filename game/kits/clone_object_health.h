#pragma once

#include "game/fighter/health.h"

namespace dash::game {

// The water clone's health: enemies strike it as they would the fighter. Each of its
// `cloneHealth` points shows a burst; the last sets it bursting. It never becomes the scene's
// fighter health and has no bar.
class CloneObjectHealth : public Health {
 public:
  int cloneHealth = 3;
  bool hasExplosion = false;

  void Awake() override;
  void Start() override;

  void Dying(const std::string& direction) override;
  // Every kind of blow costs the clone one point.
  void Dying(const std::string& direction, float xForce, float yForce) override;
  void Dying() override;
  void MakeWaterExplosionSound();

  DASH_MESSAGES()
};

}  // namespace dash::game
