/*
 * Walks Box2D's broad-phase tree once per ray and tests the fixtures it meets. Run keeps the tree,
 * the collider table and the mask in members, because the walk calls RayCastCallback with only the
 * input and a proxy id. The returned list is a member too, so the next Run overwrites it.
 */
#include "engine/physics/ray_hit_collector.h"

namespace dash {

const std::vector<RayHitCollector::Hit>& RayHitCollector::Run(
    const b2World& world, const SlotTable<ColliderRecord>& colliders, std::uint32_t layerMask,
    const b2Vec2& from, const b2Vec2& to) {
  hits_.clear();
  broadPhase_ = &world.GetContactManager().m_broadPhase;
  colliders_ = &colliders;
  layerMask_ = layerMask;
  b2RayCastInput input;
  input.p1 = from;
  input.p2 = to;
  input.maxFraction = 1.0f;
  broadPhase_->RayCast(this, input);
  return hits_;
}

bool RayHitCollector::Test(b2Fixture* fixture, int32 childIndex, const b2RayCastInput& input,
                           Hit& hit) {
  if (fixture->TestPoint(input.p1)) {
    // This normal is the reversed segment, not a unit vector: a ray from (0, 0) to (4, 0) gives
    // (-4, 0).
    hit = {fixture, input.p1, -(input.p2 - input.p1), 0.0f, true};
    return true;
  }
  b2RayCastOutput output;
  if (!fixture->RayCast(&output, input, childIndex)) return false;
  hit = {fixture, input.p1 + output.fraction * (input.p2 - input.p1), output.normal,
         output.fraction, false};
  return true;
}

float RayHitCollector::RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
  auto* proxy = static_cast<b2FixtureProxy*>(broadPhase_->GetUserData(proxyId));
  b2Fixture* fixture = proxy->fixture;
  // The user data holds a slot index, not an address. The shift below needs a layer under 32.
  const auto slot = static_cast<std::uint32_t>(fixture->GetUserData().pointer);
  if (((layerMask_ >> colliders_->AtSlot(slot).box.layer) & 1u) == 0) return input.maxFraction;
  Hit hit;
  if (Test(fixture, proxy->childIndex, input, hit)) hits_.push_back(hit);
  return input.maxFraction;  // keep the full length: we want every hit
}

}  // namespace dash
