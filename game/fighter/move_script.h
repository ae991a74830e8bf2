#pragma once

#include <vector>

#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"
#include "game/fighter/abstract_action.h"

namespace dash::game {

class AttackScript;

// The fighter's dash: a fixed distance toward the tapped side, stopping at the first enemy the
// detection ray reaches, then the strike.
class MoveScript : public AbstractAction {
 public:
  // World units per second of scaled time; forced to 8 on the first frame, kits change it later.
  float moveSpeed = 8;
  float distanceMove = 0;
  std::vector<RaycastHit2D> hits;
  bool hasAttacked = false;
  bool stopMove = false;
  AttackScript* attackControl = nullptr;

  void Start() override;

  void StartMoveLeft();
  void StartMoveRight();
  // Kit dashes; nothing in the base.
  virtual void StartFastMoveLeft();
  virtual void StartFastMoveRight();

  DASH_MESSAGES()

 private:
  Routine MoveTo(Vec3 target);
};

}  // namespace dash::game
