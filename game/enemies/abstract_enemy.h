#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"

namespace dash {
class Animator;
class Rigidbody2D;
}  // namespace dash

namespace dash::game {

class DropItem;

// Base of every enemy kind. Strikes, skills, thrown items and the spawner reach an enemy only
// through the virtual contract below, so they never need to know which kind they hit.
class AbstractEnemy : public Behaviour {
 public:
  Rigidbody2D* rig2D = nullptr;
  Animator* animator = nullptr;
  // The last look's hit on the fighter; empty when the fighter was not on the ray.
  std::vector<RaycastHit2D> hits;
  DropItem* dropItemScript = nullptr;
  bool isDie = false;
  bool isStun = false;

  void Awake() override;

  // The enemy contract, in slot order.
  virtual void Stun();
  virtual void Dying(float xForce, float yForce);
  virtual void Dying();
  virtual void DyingBySkill();
  virtual void DyingBySkill(float xForce, float yForce);
  virtual void DyingByFennickSkill();
  virtual void Remove();
  virtual void RemoveAfterTime(float time);
  virtual void IncreaseSpeed(float scale);

  void MulSpeed(float ratio);
  // Whether its death or its leaving the screen counts toward the wave: shots thrown by enemies
  // and bosses are not part of any wave.
  virtual bool CountsTowardWave() const { return true; }

  // Facing: an enemy faces right exactly when its whole-degree turn about y is 180.
  bool IsFacingRight() const;
  Vec2 GetRayDirection() const;
  std::string GetDirection() const;
  // The side the enemy's blow comes from, as the fighter's health wants it.
  std::string GetAttackDirection() const;

  // The kind's class name ("Enemy", "FastAttackEnemy", ...) for the event trace.
  std::string KindName() const;
  // Reports a counted death (or an off-screen removal) to the event trace.
  void TraceDeath(const char* how) const;

  DASH_MESSAGES()
};

}  // namespace dash::game
