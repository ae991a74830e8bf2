#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"

namespace dash::game {

class BomBird;
class BomBirdHealth;

// The flying bomb's short forward ray: the fighter it reaches is hurt and the bomb explodes; a
// kunai or a technique object crossing it destroys the bomb (and the kunai).
class BomBirdDetectorCollision : public Behaviour {
 public:
  Vec2 rayDirection{-1, 0};
  float rayLength = 0;
  Vec2 rayOrigion{};
  BomBird* bomBird = nullptr;
  BomBirdHealth* bombirdHealth = nullptr;
  Transform* pointStartRay = nullptr;

  void Start() override;
  void Update() override;

  DASH_MESSAGES()

 private:
  // The ray starts a little above the start point, where the bird's body is.
  static constexpr float kRayLift = 0.2f;

  std::vector<RaycastHit2D> hits_;

  Vec2 StartPoint() const;
};

}  // namespace dash::game
