#pragma once

#include "game/fighter/abstract_action.h"

namespace dash::game {

class EnemyDetectorCollision;
class EnemyMove;

// The mid ninja's entrance: as EnemyAppear, and three in ten come out half again as fast (on top
// of the spawner's level factor, which reached the walk before the entrance ended).
class MidNinjaAppear : public AbstractAction {
 public:
  EnemyMove* moveScript = nullptr;
  EnemyDetectorCollision* detectorCollision = nullptr;

  void Awake() override;

  void Appear();
  void SetDieWhenRunning();

  DASH_MESSAGES()
};

}  // namespace dash::game
