#pragma once

#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "game/enemies/abstract_enemy.h"

namespace dash::game {

// The walking enemy: walks at the fighter, stops when its sight ray reaches the fighter, attacks
// on a cooldown, is pushed back by non-lethal blows and dies with a physics kick.
class Enemy : public AbstractEnemy {
 public:
  float ATTACK_COOLDOWN = 0;
  Transform* rayOrigion = nullptr;
  float moveSpeed = 0;
  bool isRunning = false;
  bool isNearPlayer = false;
  bool isAttacking = false;
  float attackLength = 0;
  float attackCooldown = 0;
  int health = 1;
  float deltaXPullBack = 0;
  float speedPullBack = 0;
  float stunCooldown = 0;

  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  using AbstractEnemy::Dying;
  using AbstractEnemy::DyingBySkill;
  void Stun() override;
  void Dying() override;
  void DyingBySkill() override;
  void DyingBySkill(float xForce, float yForce) override;
  void DyingByFennickSkill() override;
  void IncreaseSpeed(float scale) override;

  void Attack();
  // Animation events of the "Attack" clip.
  void CastAttack();
  void FinishAttack();

  DASH_MESSAGES()

 protected:
  // Casts the sight ray (length attackLength) into `hits`; true when the fighter is on it.
  bool LookForPlayer();
  // Step 2 of the walker's frame: sight sets isNearPlayer and stops the walk.
  void UpdateSight();
  // Steps 4 to 6 of the walker's frame, after the dead/stunned test.
  void WalkOrAttack();
  // A blow that leaves health: "Defend", then the push-back routine.
  void Defend();
  // The shared death: drop, "Dying", the kick (x mirrored for a right-facing enemy), and the kill
  // reported to the spawner (unless the kind counts it itself) and the run manager.
  void DeathSequence(float xForce, float yForce, const char* how, bool reportToSpawner = true);
  // Places an enemy that reached the far box point at the box point of its own side; true when
  // it moved.
  bool WrapAround(Collider2D& other);

  Routine PullBack();
};

}  // namespace dash::game
