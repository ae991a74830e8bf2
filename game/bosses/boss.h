#pragma once

#include <string>

#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "game/enemies/abstract_enemy.h"

namespace dash::game {

// The boss that the spawner brings at the end of certain levels. It walks in, stops when it sees
// the fighter and hands the fight to the arrow sequence; it is never struck like a walker: any
// blow kills it. It either dies to the fighter's finishing technique or strikes back and leaves;
// either way the encounter closes and the level advances exactly once.
class Boss : public AbstractEnemy {
 public:
  // What the boss's technique creates, at `skillPoint`.
  Prefab skillObject;
  bool hasStop = false;
  // Sight length at which it stops before the fighter.
  float stopRange = 0;
  float moveSpeed = 0;
  // Animation state of the boss's technique.
  std::string skillName;
  Transform* skillPoint = nullptr;
  // Seconds from the technique's start to the departure.
  float delayBeforeDissappear = 0;
  static inline Ref<Boss> instance;

  void Awake() override;
  void Update() override;

  using AbstractEnemy::Dying;
  using AbstractEnemy::DyingBySkill;
  void Stun() override;
  void Dying(float xForce, float yForce) override;
  void Dying() override;
  void DyingBySkill() override;
  void DyingBySkill(float xForce, float yForce) override;
  void DyingByFennickSkill() override;
  // The boss's technique and departure: the arrow sequence failed or timed out.
  virtual void SKillAttack();

  // Ends the encounter and advances the level; runs once per boss, whichever way it ends.
  void ProcessWhenFinishFaceBoss();
  void ProcessWhenMeetBoss();
  void SetPlayerCanAttack();
  void GenSkillObject();
  void Appear();
  void FinishAttack();

  // Whether the encounter with this boss has been closed.
  bool encounterClosed() const { return encounterClosed_; }
  // Alive, not leaving and its encounter still open: it can answer a failed sequence.
  bool CanTakeTurn() const { return !isDie && !departing_ && !encounterClosed_; }

  DASH_MESSAGES()

 protected:
  // The shared death: drop, "Dying", the kick, the score and the encounter's end.
  void DeathSequence(float xForce, float yForce, const char* how);
  // Plays "Dissappear" after `delayBeforeDissappear`; if the departure clip has not closed the
  // encounter half a second after its end, closes it itself.
  Routine Departure();

 private:
  bool encounterClosed_ = false;
  bool departing_ = false;
  bool playerReleased_ = false;
  const char* deathHow_ = nullptr;
};

}  // namespace dash::game
