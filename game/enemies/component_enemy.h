#pragma once

#include <string>

#include "game/enemies/abstract_enemy.h"

namespace dash::game {

class DirectionControl;
class EnemyDetectorCollision;
class EnemyHealth;
class EnemyMove;

// The enemy kind of an assembled enemy: strikes, techniques, kunai and the spawner act on an
// enemy only through the enemy contract, and this kind hands each call to the object's health
// component with the side the enemy stands on, so the parts keep one health, one push-back and
// one death. The health's death marks this kind dead, which stops the other parts.
class ComponentEnemy : public AbstractEnemy {
 public:
  EnemyHealth* health = nullptr;
  EnemyMove* move = nullptr;
  EnemyDetectorCollision* detector = nullptr;
  DirectionControl* directionControl = nullptr;

  // Takes the side word and the ray from the facing the object was created with (a spawner
  // gives a left-hand enemy a half-turn), so every copy of one template fights from either side.
  void Awake() override;
  void Start() override;

  using AbstractEnemy::Dying;
  using AbstractEnemy::DyingBySkill;
  // Freezes walking and sight until a blow's push-back switches them on again.
  void Stun() override;
  void Dying(float xForce, float yForce) override;
  void Dying() override;
  void DyingBySkill() override;
  void DyingBySkill(float xForce, float yForce) override;
  void DyingByFennickSkill() override;
  void IncreaseSpeed(float scale) override;

  // The side of the fighter this enemy stands on.
  std::string Side() const;

  DASH_MESSAGES()

 private:
  void FetchParts();
};

}  // namespace dash::game
