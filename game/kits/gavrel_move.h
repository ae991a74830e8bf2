#pragma once

#include "game/fighter/move_script.h"

namespace dash::game {

// The teleport dash of the kunai-teleport fighter: a fast run toward a side that ends in the
// ordinary strike. Holds the one-technique lock while it runs so no technique starts meanwhile.
class GavrelMove : public MoveScript {
 public:
  float fastMoveSpeed = 25;
  float distanceFastMove = 5;

  void StartFastMoveLeft() override;
  void StartFastMoveRight() override;

 private:
  Routine Teleport(Vec3 target);
};

}  // namespace dash::game
