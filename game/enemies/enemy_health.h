#pragma once

#include <string>

#include "engine/core/routine.h"
#include "game/fighter/abstract_action.h"

namespace dash::game {

class DirectionControl;
class DropItem;
class EnemyAttack;
class EnemyDetectorCollision;
class EnemyMove;

// Counts an assembled enemy's blows and runs its death. Side words name the side of the fighter
// the enemy stands on; a death throws the body further that way. The health contract below is
// reached through the object's enemy kind (strikes, techniques, kunai) or directly by the bomb
// birds' ray components. A death is counted once: score, wave kill, drop and trace.
class EnemyHealth : public AbstractAction {
 public:
  bool isDie = false;
  DirectionControl* directionControl = nullptr;
  EnemyAttack* attackController = nullptr;
  DropItem* dropItemScript = nullptr;
  EnemyDetectorCollision* detectorCollision = nullptr;
  EnemyMove* enemyMove = nullptr;
  int health = 1;

  void Awake() override;

  // The health contract, in slot order. The Dying forms cost one point (push-back while points
  // remain); the others kill at once.
  virtual void Dying(const std::string& direction, float xForce, float yForce);
  virtual void Dying(const std::string& direction);
  virtual void DyingByFennickSkick(const std::string& direction);
  virtual void DyingBySkill(const std::string& direction);
  // Thrown by (300, 300) to the side its own facing names; the body does not turn.
  virtual void DyingBySkill();
  virtual void DyingBySkill(const std::string& direction, float xForce, float yForce);

  void Remove();
  void RemoveAfterTime(float time);
  // Switches attack, walking and sight off and removes the object 2 s later.
  void DisableComponentWhenDie();

  DASH_MESSAGES()

 protected:
  // One point off; true when the blow killed (the caller then dies), false after a push-back.
  bool TakePoint();
  // The shared death. `turn` is false for the facing-side skill kill; `how` goes to the trace.
  void Die(const std::string& direction, float xForce, float yForce, bool turn, const char* how);
  Routine RemoveLater(float time);
};

}  // namespace dash::game
