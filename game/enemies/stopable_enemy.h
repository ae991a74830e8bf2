#pragma once

#include "game/enemies/enemy.h"

namespace dash::game {

// A walker that, in most spawns, hesitates once a little way from the fighter before it closes
// in to strike.
class StopableEnemy : public Enemy {
 public:
  static constexpr float kMinStopDistance = 2.3f;
  static constexpr float kMaxStopDistance = 2.8f;
  // A draw above this makes the enemy hesitate (a 70 % chance).
  static constexpr float kStopChanceThreshold = 0.3f;

  bool hasStop = false;
  float distanceWhenStop = 0;
  float originalAttackLength = 0;
  float originalSpeed = 0;
  float timeStop = 0.3f;
  bool isStopable = false;

  void Awake() override;
  void Update() override;

 private:
  Routine RestartMove(float delay);
};

}  // namespace dash::game
