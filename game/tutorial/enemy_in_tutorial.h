#pragma once

#include "engine/core/ref.h"
#include "game/enemies/abstract_enemy.h"

namespace dash::game {

// A scripted walker of the tutorial: walks at the fighter, freezes the world once when its sight
// reaches the fighter so the tutorial can ask for the tap, and dies to one blow. No drop, score or
// spawner bookkeeping: its removal advances the tutorial instead.
class EnemyInTutorial : public AbstractEnemy {
 public:
  // The newest tutorial enemy (the one the next accepted tap sets walking again).
  static inline Ref<EnemyInTutorial> instance;

  float stopRange = 0;
  float moveSpeed = 0;
  bool isRunning = false;
  bool hasStop = false;

  void Awake() override;
  void Update() override;

  using AbstractEnemy::Dying;
  using AbstractEnemy::DyingBySkill;
  void Stun() override;
  void Dying() override;
  void DyingBySkill() override;
  void DyingBySkill(float xForce, float yForce) override;
  // Called by the "Dying" clip: the tutorial moves on, then the body goes after `time` seconds.
  void RemoveAfterTime(float time) override;
  void FinishAttack();

  DASH_MESSAGES()

 protected:
  // "Dissapear", "Dying" and the kick, (-xForce, yForce) when facing right.
  void DieWithForce(float xForce, float yForce);
  // Freezes the world and asks the tutorial for the tap.
  void AskForTap();
};

}  // namespace dash::game
