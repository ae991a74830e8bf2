#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/physics/physics_records.h"
#include "engine/physics/slot_table.h"

namespace dash {

// Gathers every fixture a ray crosses, not just the closest, and the fixtures the ray starts in
// (Box2D's own ray cast never reports those), in one walk of the broad-phase tree. Fixtures on
// layers outside the mask are passed over before any shape test. Hits come in tree order, so the
// caller sorts.
class RayHitCollector {
 public:
  struct Hit {
    b2Fixture* fixture;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction;
    bool inside;  // the ray starts in this fixture
  };

  // The segment must have a non-zero length: Box2D asserts on an empty one.
  const std::vector<Hit>& Run(const b2World& world, const SlotTable<ColliderRecord>& colliders,
                              std::uint32_t layerMask, const b2Vec2& from, const b2Vec2& to);

  // The hit of one fixture as Run would report it, or false when the segment misses it.
  static bool Test(b2Fixture* fixture, int32 childIndex, const b2RayCastInput& input, Hit& hit);

  // Called by the broad-phase for each proxy whose box the segment crosses.
  float RayCastCallback(const b2RayCastInput& input, int32 proxyId);

 private:
  const b2BroadPhase* broadPhase_ = nullptr;
  const SlotTable<ColliderRecord>* colliders_ = nullptr;
  std::uint32_t layerMask_ = 0;
  std::vector<Hit> hits_;
};

}  // namespace dash
