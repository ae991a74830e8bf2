#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

class DirectionControl;

// Throws something other than a kunai from the fighter's hand when a technique's clip says so,
// toward the side he faces, without spending a kunai.
class ThrowOtherItem : public Behaviour {
 public:
  Prefab item;
  Transform* throwPoint = nullptr;
  DirectionControl* directionControl = nullptr;

  void Start() override;
  void ThrowFireBall();

  DASH_MESSAGES()
};

}  // namespace dash::game
