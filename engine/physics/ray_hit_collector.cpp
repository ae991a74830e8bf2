#include "engine/physics/ray_hit_collector.h"

namespace dash {

const std::vector<RayHitCollector::Hit>& RayHitCollector::Run(const b2World& world,
                                                              const b2Vec2& from,
                                                              const b2Vec2& to) {
  hits_.clear();
  broadPhase_ = &world.GetContactManager().m_broadPhase;
  b2RayCastInput input;
  input.p1 = from;
  input.p2 = to;
  input.maxFraction = 1.0f;
  broadPhase_->RayCast(this, input);
  return hits_;
}

float RayHitCollector::RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
  auto* proxy = static_cast<b2FixtureProxy*>(broadPhase_->GetUserData(proxyId));
  b2Fixture* fixture = proxy->fixture;
  if (fixture->TestPoint(input.p1)) {
    hits_.push_back({fixture, input.p1, -(input.p2 - input.p1), 0.0f, true});
    return input.maxFraction;
  }
  b2RayCastOutput output;
  if (fixture->RayCast(&output, input, proxy->childIndex)) {
    hits_.push_back({fixture, input.p1 + output.fraction * (input.p2 - input.p1), output.normal,
                     output.fraction, false});
  }
  return input.maxFraction;  // keep the full length: we want every hit
}

}  // namespace dash
