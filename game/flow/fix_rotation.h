#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/rotation.h"

namespace dash::game {

// Holds its object at the angle it was created with, even while its parent turns (a label or a
// bar on the fighter must not mirror when the fighter faces the other way).
class FixRotation : public Behaviour {
 public:
  Rotation rotation{};

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace dash::game
