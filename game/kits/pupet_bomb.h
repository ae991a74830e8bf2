#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/physics_system.h"
#include "engine/view/sprite.h"

namespace dash::game {

// The puppet's flying bomb: it flies until it touches an enemy, then explodes there and, while
// its explosion clip plays, kills every enemy along its ray, the ones behind included.
class PupetBomb : public Behaviour {
 public:
  // Switched on by the "Explosion" clip.
  bool hasExplosion = false;
  float moveSpeedX = 9;
  float moveSpeedY = 0;
  Sprite startSprite;
  std::vector<RaycastHit2D> hits;
  Transform* origion = nullptr;
  float length = 2.5f;

  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnBecameInvisible() override;

  void Hide();
  void SetHasExplosion();

  DASH_MESSAGES()
};

}  // namespace dash::game
