#pragma once

#include "game/enemies/enemy.h"

namespace dash::game {

// A walker that stops once at a random distance from the fighter, pauses, then dashes through
// it, hitting once per pass; it never uses the walker's attack.
class FastAttackEnemy : public Enemy {
 public:
  // Range of the randomly drawn stop distance.
  static constexpr float kMinStopDistance = 3.0f;
  static constexpr float kMaxStopDistance = 4.5f;

  bool hasStop = false;
  float distanceWhenStop = 0;
  float originalAttackLength = 0.4f;
  float originalSpeed = 0;
  float fastAttackSpeed = 0;
  float timeBeforeFastAttack = 0;
  float fastAttackLength = 0;

  void Start() override;
  void Update() override;
  // The wrap-around also re-arms the hit for the next pass.
  void OnTriggerEnter2D(Collider2D& other) override;

  // Event of the "PrepareAttack" clip: the dash begins.
  void SetFastMoveSpeed();

  DASH_MESSAGES()

 private:
  bool hasHitEnemy_ = false;

  Routine FastAttack(float delay);
};

}  // namespace dash::game
