#pragma once

#include "game/fighter/abstract_action.h"

namespace dash::game {

class DirectionControl;
class EnemyDetectorCollision;

// The walking part of an assembled enemy. Techniques and thrown items switch it off on a kill so
// the body stops walking while it dies.
class EnemyMove : public AbstractAction {
 public:
  DirectionControl* directionControl = nullptr;
  EnemyDetectorCollision* enemyDetectorCollision = nullptr;
  float origionMoveSpeed = 0;
  float moveSpeed = 0;
  bool isGetHit = false;

  void SetSpeed(float speed);
  // The spawner's level factor, applied to the template's speed.
  void IncreaseSpeed(float time);

  DASH_MESSAGES()
};

}  // namespace dash::game
