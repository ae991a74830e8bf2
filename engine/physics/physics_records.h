#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/physics_types.h"

class b2Body;
class b2Fixture;

namespace dash {

// PhysicsWorld's bookkeeping for one collider. Box2D fixtures carry the collider's slot in
// their user data, so a fixture found by a query leads straight back here.
struct ColliderRecord {
  BodyId body;
  b2Fixture* fixture = nullptr;  // null while the collider is disabled
  BoxDef box;
};

struct BodyRecord {
  b2Body* body = nullptr;
  float mass = 1.0f;
  std::uint64_t owner = 0;
  std::vector<ColliderId> colliders;
};

}  // namespace dash
