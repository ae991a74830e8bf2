#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace dash {

// Gathers every fixture a ray crosses, not just the closest. Box2D reports them in tree order,
// so the caller sorts.
class RayHitCollector : public b2RayCastCallback {
 public:
  struct Hit {
    b2Fixture* fixture;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction;
  };

  // The segment must have a non-zero length: Box2D asserts on an empty one.
  const std::vector<Hit>& Run(const b2World& world, const b2Vec2& from, const b2Vec2& to);

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override;

 private:
  std::vector<Hit> hits_;
};

}  // namespace dash
