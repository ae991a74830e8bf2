#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/physics/physics_system.h"
#include "game/fighter/abstract_action.h"

namespace dash::game {

class DirectionControl;
class EnemyDetectorCollision;
class EnemyHealth;
class EnemyMove;

// The blow of an assembled enemy. Its `nameState` is the attack state, which the detector plays;
// the attack clip calls AttackEffect() at the blow's frame.
class EnemyAttack : public AbstractAction {
 public:
  // Seconds after a missed blow before walking resumes.
  float miss_delayTime = 0;
  // The reach handed to the detector on its first frame.
  float attackLength = 0;
  std::vector<RaycastHit2D> hits;
  // The last blow landed.
  bool isHit = false;
  EnemyMove* enemyMoveControl = nullptr;
  DirectionControl* directionControl = nullptr;
  EnemyDetectorCollision* detectorCollision = nullptr;
  EnemyHealth* healthScript = nullptr;

  void Start() override;

  // The blow's frame: hurts the fighter if it is on the detector's ray, otherwise walks again
  // after miss_delayTime.
  void AttackEffect();
  // Plays "Running" after `time` seconds (routine "BackToIdle").
  void AutoReturn(float time);
  // Switches walking on after `time` seconds (routine "BackToMove").
  void AutoReturnMove(float time);
  void CancelAutoReturn();
  void Stun();

  DASH_MESSAGES()

 protected:
  // The health component says the enemy lives (the contract's flag when there is none).
  bool IsAlive() const;
  Routine BackToIdle(float time);
  Routine BackToMove(float time);
};

}  // namespace dash::game
