/*
 * Keeps the physics system informed of a collider from attaching through enabling and disabling to
 * destruction, and works out a box's world bounds.
 */
#include "engine/physics/collider2d.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"

namespace dash {

Collider2D::~Collider2D() {
  // FindSystem can give null, and then there is nothing to be removed from.
  if (auto* ps = runtime().FindSystem<PhysicsSystem>()) ps->RemoveCollider(*this);
}

void Collider2D::OnAttach() { runtime().System<PhysicsSystem>().AddCollider(*this); }

void Collider2D::OnEnable() { runtime().System<PhysicsSystem>().SetColliderEnabled(*this, true); }

void Collider2D::OnDisable() {
  runtime().System<PhysicsSystem>().SetColliderEnabled(*this, false);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

Bounds2D BoxCollider2D::bounds() const {
  const Transform& t = transform();
  Vec3 s = t.lossyScale();
  Vec3 c = t.TransformPoint({offset.x, offset.y, 0});
  // Mirroring makes a scale negative; half sizes must not be.
  float hw = std::abs(size.x * s.x) / 2, hh = std::abs(size.y * s.y) / 2;
  float z = t.eulerAngles().z * 3.14159265358979f / 180.0f;
  float cz = std::abs(std::cos(z)), sz = std::abs(std::sin(z));
  // The upright box around the turned one: half sizes 2 and 1 turned by 90 degrees give 1 and 2.
  return {{c.x, c.y}, {hw * cz + hh * sz, hw * sz + hh * cz}};
}

// Assigning size directly would skip the notice to the physics system.
void BoxCollider2D::SetSize(Vec2 s) {
  size = s;
  runtime().System<PhysicsSystem>().ShapeChanged(*this);
}

}  // namespace dash
