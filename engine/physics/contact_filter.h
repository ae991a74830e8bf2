#pragma once

#include <box2d/box2d.h>

#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/slot_table.h"

namespace dash {

// Decides which fixture pairs Box2D turns into contacts: solid pairs whose layers collide.
// Triggers never become Box2D contacts; PhysicsWorld tracks their overlaps itself, because
// Box2D only makes contacts when a dynamic body is involved.
class ContactFilter : public b2ContactFilter {
 public:
  ContactFilter(const SlotTable<ColliderRecord>& colliders, const LayerMatrix& layers)
      : colliders_(colliders), layers_(layers) {}

  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

 private:
  const SlotTable<ColliderRecord>& colliders_;
  const LayerMatrix& layers_;
};

}  // namespace dash
