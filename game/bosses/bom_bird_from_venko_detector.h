#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

class BombirdVenkoThrow;
class BombBirdOfVenko;

// The thrown bomb's short forward ray: it explodes the bomb on the fighter (once) and lets a
// kunai or a technique object crossing it destroy the bomb.
class BomBirdFromVenkoDetector : public Behaviour {
 public:
  // The ray starts this far above `pointStartRay`.
  static constexpr float kRayLift = 0.2f;

  Vec2 rayDirection{-1, 0};
  float rayLength = 0;
  Vec2 rayOrigion{};
  BombirdVenkoThrow* bomBird = nullptr;
  BombBirdOfVenko* bombirdHealth = nullptr;
  Transform* pointStartRay = nullptr;
  std::vector<RaycastHit2D> hits;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Vec2 StartPoint() const;
};

}  // namespace dash::game
