#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace dash::game {

class AbstractEnemy;

// A thrown kunai: flies along its own +x and gives the first live enemy it touches an ordinary
// blow. Dead enemies are no longer tagged "Enemy", so it flies through them.
class ItemScript : public Behaviour {
 public:
  float moveSpeed = 0;
  // The side it was thrown toward ("left" or "right"); it flies by its rotation, not by this.
  std::string direction = "right";

  void Update() override;
  void OnBecameInvisible() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 protected:
  // The live enemy behind a contact, or null when the other object is not an enemy.
  static AbstractEnemy* EnemyOf(Collider2D& other);
  // Switches off the walking part of an assembled enemy, so it stops while it dies.
  static void StopEnemyMove(GameObject& enemy);
  // Traces the hit before the blow, so a death it causes can be told from a strike's.
  static void TraceHit(const GameObject& enemy);
};

}  // namespace dash::game
