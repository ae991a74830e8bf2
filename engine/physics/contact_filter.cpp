/*
 * Refuses a contact when either collider is a trigger, otherwise asks the layer matrix; each
 * fixture's user data holds its collider's slot.
 */
#include "engine/physics/contact_filter.h"

namespace dash {

bool ContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const BoxDef& a =
      colliders_.AtSlot(static_cast<std::uint32_t>(fixtureA->GetUserData().pointer)).box;
  const BoxDef& b =
      colliders_.AtSlot(static_cast<std::uint32_t>(fixtureB->GetUserData().pointer)).box;
  if (a.isTrigger || b.isTrigger) return false;
  return layers_.Collide(a.layer, b.layer);
}

}  // namespace dash
