#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/physics_system.h"

namespace dash {
class Animator;
class Rigidbody2D;
}  // namespace dash

namespace dash::game {

class DetectorCollision;

// Base of the boss controller: the object's parts and the death hooks a controller answers.
class AbstractEnemyScript : public Behaviour {
 public:
  Rigidbody2D* rig2D = nullptr;
  Animator* animator = nullptr;
  std::vector<RaycastHit2D> hits;
  DetectorCollision* detector = nullptr;
  float time_remove = 1;

  void Awake() override;

  // Spawns a random hit effect on this object.
  virtual void Die(float xForce, float yForce);
  virtual void Die();
  virtual void DieBySkill();
  // Destroys the object after time_remove seconds.
  virtual void Remove();

  // Reports the kill to the spawner.
  void RealDie();
  void MulSpeed(float ratio);

  DASH_MESSAGES()
};

}  // namespace dash::game
