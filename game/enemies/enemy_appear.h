#pragma once

#include "game/fighter/abstract_action.h"

namespace dash::game {

class EnemyDetectorCollision;
class EnemyMove;

// The entrance of an assembled enemy: walking and sight start switched off and the entrance
// clip's last frame switches them on.
class EnemyAppear : public AbstractAction {
 public:
  EnemyMove* moveScript = nullptr;
  EnemyDetectorCollision* detectorCollision = nullptr;

  void Awake() override;

  virtual void Appear();
  // An enemy killed during its entrance leaves at once.
  void SetDieWhenRunning();

  DASH_MESSAGES()

 protected:
  // Switches walking and sight on; false when the enemy is already dead.
  bool SwitchOn();
};

}  // namespace dash::game
