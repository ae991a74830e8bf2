#pragma once

#include <vector>

#include "engine/physics/physics_system.h"
#include "game/skills/skill_kill.h"

#include "engine/core/behaviour.h"

namespace dash::game {

// The growing shadow of the shadow binding: shown at the fighter's feet, it stretches along the
// ground toward its facing side by `speed` a frame (scaled by the time scale), holding every enemy
// its ray reaches; at full length the spikes rise one after another, `delay` apart, and after the
// last one the first technique ends. Disabled, it shrinks back for the next cast.
class LongShadow : public Behaviour {
 public:
  float currentSize = 0;
  float startWidth = 1;
  float speed = 0.1f;
  float heso = 0;
  float direction = 1;
  bool hasTouchEnemy = false;
  Transform* origionPosition = nullptr;
  Transform* startRayPosition = nullptr;
  std::vector<RaycastHit2D> hits;
  std::vector<GameObject*> shadowAttacks;
  float maxSize = 5;
  float scale = 1, shadowWidth = 1;
  std::vector<Transform*> shadowPositions;
  int numOfShadowAttack = 0;
  float delay = 0.1f;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  Routine ShadowAttack(float delay);
  // -1 when the shadow faces left.
  float Sign() const;
};

}  // namespace dash::game
