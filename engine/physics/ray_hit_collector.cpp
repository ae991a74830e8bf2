#include "engine/physics/ray_hit_collector.h"

namespace dash {

const std::vector<RayHitCollector::Hit>& RayHitCollector::Run(const b2World& world,
                                                              const b2Vec2& from,
                                                              const b2Vec2& to) {
  hits_.clear();
  world.RayCast(this, from, to);
  return hits_;
}

float RayHitCollector::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                     float fraction) {
  hits_.push_back({fixture, point, normal, fraction});
  return 1.0f;  // keep the full length: we want every hit
}

}  // namespace dash
