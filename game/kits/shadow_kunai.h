#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/physics_system.h"

namespace dash::game {

// The shadow kunai of the jump: thrown down from the hang, it kills what its ray crosses in flight;
// stuck in the street it holds the enemies its ray reaches until it explodes (`delayTime` later,
// or at once when thrown again), and the explosion kills them. Its hiding starts the second
// technique's cooldown.
class ShadowKunai : public Behaviour {
 public:
  float moveSpeedX = 8;
  float moveSpeedY = -8;
  bool isOnGround = false;
  // Switched on by the "Explosion" clip.
  bool isExplosing = false;
  std::vector<RaycastHit2D> hits;
  Transform* flyOrigion = nullptr;
  Transform* onGroundOrigion = nullptr;
  Transform* currentOrigion = nullptr;
  float length = 0.8f;
  float delayTime = 1;
  float explosionLength = 0;
  float origionLength = 0.8f;

  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnDisable() override;

  void Explosion();
  void ManualExplosion();
  void Hide();
  // Clip switches of the explosion: its blast reaches `explosionLength` and kills.
  void StartExplosing();

  DASH_MESSAGES()

 private:
  Routine ExplodeAfter(float seconds);
  void Land();
};

}  // namespace dash::game
