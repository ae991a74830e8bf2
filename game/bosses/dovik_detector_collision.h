#pragma once

#include "game/enemies/enemy_detector_collision.h"

namespace dash::game {

// The teleporter's own sight: looks every frame from a little above its origin and attacks on the
// first frame the fighter is in sight, then every 2 s while it stays there. It is a kind of
// EnemyDetectorCollision so that the health, walking and attack parts (and the teleport, which
// reverses its ray) find it like the ordinary one.
class DovikDetectorCollision : public EnemyDetectorCollision {
 public:
  void Start() override;
  void Update() override;

  DASH_MESSAGES()

 private:
  static constexpr float ATTACK_COOLDOWN = 2;
};

}  // namespace dash::game
