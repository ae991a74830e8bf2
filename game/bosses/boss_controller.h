#pragma once

#include <string>

#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/transform.h"
#include "game/enemies/abstract_enemy_script.h"

namespace dash::game {

// The component boss's brain: walks toward the fighter, stops at sight and starts the arrow
// sequence, plays its technique and leaves when the sequence fails, and closes the encounter on
// its death or departure. Its blows and health are the assembled enemy's parts beside it.
class BossController : public AbstractEnemyScript {
 public:
  Transform* rayOrigion = nullptr;
  int health = 1;
  // The way it walks.
  std::string currentDirection = "right";
  bool isDie = false;
  float moveSpeed = 0;
  bool isRunning = false;
  // The side of the fighter it stands on.
  std::string currentSide = "right";
  bool isNearPlayer = false;
  // Sight length.
  float attackLength = 0;
  float smallDelayAfterAttack = 0;
  float delayToReturnIdle = 0.3f;
  bool isAttacking = false;
  // The running return-to-idle routine.
  RoutineId autoReturnIdle{};
  bool checkNearPlayer = false;
  bool isStun = false;
  std::string skillName;
  static inline Ref<BossController> instance;
  bool hasStop = false;
  float delayBeforeDissappear = 0;
  Prefab skillObject;
  Transform* skillPosition = nullptr;
  // The fighter's finish is under way: no technique object and no departure.
  bool hasPlayerFinishMove = false;

  void Start() override;
  void Update() override;

  void SetSide(const std::string& side);
  void GenSkillObject();
  void ProcessWhenBossDissappear();
  void Attack();
  void GetHit();
  void EndStun();
  // Its technique and departure; also the arrow sequence's failure when no Boss kind is there.
  void SKillAttack();
  void MulSpeed(float ratio);

  void Die(float xForce, float yForce) override;
  void Die() override;
  void DieBySkill() override;

  // Alive and its technique not yet started: it can answer a failed sequence.
  bool CanTakeTurn() const { return !isDie && !skillStarted_; }

  DASH_MESSAGES()

 private:
  void LethalHit(float xForce, float yForce, bool reportKill);
  Routine ReturnToIdle();
  Routine Departure();

  bool skillStarted_ = false;
  bool departed_ = false;
};

}  // namespace dash::game
