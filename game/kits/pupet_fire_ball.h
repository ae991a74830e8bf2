#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/physics_system.h"
#include "engine/view/sprite.h"

namespace dash::game {

// The puppet's fire spray: while shown it kills every enemy along its ray.
class PupetFireBall : public Behaviour {
 public:
  Sprite startSprite;
  Transform* origion = nullptr;
  float length = 1.5f;
  std::vector<RaycastHit2D> hits;

  void Update() override;
  void Hide();

  DASH_MESSAGES()
};

}  // namespace dash::game
