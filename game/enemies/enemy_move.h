#pragma once

#include "engine/core/routine.h"
#include "game/fighter/abstract_action.h"

namespace dash::game {

class DirectionControl;
class EnemyDetectorCollision;

// The walking part of an assembled enemy: walks forward (own -x) at `moveSpeed` while switched on.
// The detector switches it off when the fighter is in sight and on again when it is not;
// techniques and thrown items switch it off on a kill so the body stops while it dies.
class EnemyMove : public AbstractAction {
 public:
  DirectionControl* directionControl = nullptr;
  EnemyDetectorCollision* enemyDetectorCollision = nullptr;
  // The template's walking speed; the spawner's level factor scales it into moveSpeed.
  float origionMoveSpeed = 0;
  float moveSpeed = 0;
  // A push-back is running: no walking until it ends.
  bool isGetHit = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

  void SetSpeed(float speed);
  // The spawner's level factor, applied to the template's speed (so a repeat does not compound).
  void IncreaseSpeed(float time);

  // The push-back of a blow that leaves health: "Damaged", 2 units away from the fighter at up to
  // 10 units per second, "Idle" 0.2 s later, walking again 1 s after that. The health component
  // runs it (StartRoutine on itself) so that its deaths cancel it.
  Routine PullBack();

  DASH_MESSAGES()

 protected:
  // The forward step of one frame.
  void Walk();
};

}  // namespace dash::game
