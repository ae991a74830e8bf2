#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace dash {

// Gathers every fixture a ray crosses, not just the closest, and the fixtures the ray starts in
// (Box2D's own ray cast never reports those), in one walk of the broad-phase tree. Hits come in
// tree order, so the caller sorts.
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
  const std::vector<Hit>& Run(const b2World& world, const b2Vec2& from, const b2Vec2& to);

  // Called by the broad-phase for each proxy whose box the segment crosses.
  float RayCastCallback(const b2RayCastInput& input, int32 proxyId);

 private:
  const b2BroadPhase* broadPhase_ = nullptr;
  std::vector<Hit> hits_;
};

}  // namespace dash
