#pragma once

#include "game/enemies/enemy.h"

namespace dash::game {

// A walker that, instead of taking a non-fatal blow, blinks to the far side of the fighter and
// walks in again from there.
class TeleportEnemy : public Enemy {
 public:
  float teleportDistance = 0;
  bool isTeleporting = false;

  void Update() override;

  using Enemy::Dying;
  void Dying() override;

  // Events of the teleport clips: the jump, then standing again.
  void Teleport();
  void SetNonTeleporting();

  DASH_MESSAGES()

 private:
  const Transform* Fighter() const;
};

}  // namespace dash::game
