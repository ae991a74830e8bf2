#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"

namespace dash {
class Animator;
class Transform;
}  // namespace dash

namespace dash::game {

class DirectionControl;
class EnemyAttack;
class EnemyMove;

// The sight of an assembled enemy: one forward ray. While the fighter is on it the enemy stands
// and starts an attack every 1.2 s (not looking in between); a look that finds nothing hands
// control back to walking.
class EnemyDetectorCollision : public Behaviour {
 public:
  std::vector<RaycastHit2D> hits;
  // Set on the template or by SetSide.
  Vec2 rayDirection{-1, 0};
  // widthBound + attackLength, fixed on the first frame.
  float rayLength = 0;
  // The template's reach; on the first frame replaced by the attack component's.
  float attackLength = 0;
  // Half the width of the object's box, taken when created.
  float widthBound = 0;
  Vec2 rayOrigion{};
  EnemyAttack* attackScript = nullptr;
  EnemyMove* enemyMoveControl = nullptr;
  DirectionControl* directionControl = nullptr;
  bool isNearPlayer = false;
  float attackCooldownTime = 0;
  Animator* animator = nullptr;
  // "Idle" has been played since the last walk.
  bool isIdle = false;
  // An attack was started and its cooldown has not run out: no looking.
  bool isInDelay = false;
  // The point the ray starts from; the object itself when unset.
  Transform* rayOrigionTransform = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

  // The look along the ray (from rayOrigion along rayDirection, or as given): `hits` holds the
  // fighter's hit when the fighter is on it, and nothing else.
  std::vector<RaycastHit2D> DetectedCollision();
  std::vector<RaycastHit2D> DetectedCollision(Vec2 position, Vec2 direction);
  std::vector<RaycastHit2D> DetectedCollision(float range);

  void ChangeRayDirection();
  // "right": the enemy stands right of the fighter and looks left, unturned; any other word turns
  // it to look right from the left.
  virtual void SetSide(const std::string& direction);
  // Switches the detector on 1 s later.
  virtual void EnableDetector();
  void ChangeToIdle();

  DASH_MESSAGES()

 protected:
  // The fetches of the create step, shared with the variants that replace it.
  void FetchParts();
  // The ray origin as the transform says this frame.
  Vec2 CurrentRayOrigin() const;
  // Whether the last look found the fighter.
  bool PlayerOnRay() const;
  // The enemy's contract says it is dead.
  bool EnemyIsDead() const;
  Routine EnableDetectorLater();

 private:
  static constexpr float ATTACK_COOLDOWN = 1.2f;
};

}  // namespace dash::game
