#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// Keeps its object at the target's x (plus an offset) after every frame, without turning with it:
// the camera, the street's ground and the wrap-around points go along with the fighter.
class FollowX : public Behaviour {
 public:
  Transform* target = nullptr;
  float offsetX = 0;

  void LateUpdate() override;
};

}  // namespace dash::game
