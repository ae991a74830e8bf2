/*
 * Passes body changes on to the PhysicsSystem, keeping settings in the component's own fields but
 * reading and writing velocity through the system.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/core/runtime.h"
#include "engine/physics/physics_system.h"

namespace dash {

// Unlike the other methods, destruction also works when no PhysicsSystem is found.
Rigidbody2D::~Rigidbody2D() {
  if (auto* ps = runtime().FindSystem<PhysicsSystem>()) ps->RemoveBody(*this);
}

void Rigidbody2D::OnAttach() { runtime().System<PhysicsSystem>().AddBody(*this); }
void Rigidbody2D::OnEnable() { runtime().System<PhysicsSystem>().SetBodyEnabled(*this, true); }
void Rigidbody2D::OnDisable() { runtime().System<PhysicsSystem>().SetBodyEnabled(*this, false); }

void Rigidbody2D::set_isKinematic(bool on) {
  // Stored first, because the call below carries only the component and not the new value.
  kinematic_ = on;
  runtime().System<PhysicsSystem>().BodySettingsChanged(*this);
}

void Rigidbody2D::set_drag(float d) {
  drag = d;
  runtime().System<PhysicsSystem>().BodySettingsChanged(*this);
}

void Rigidbody2D::set_gravityScale(float g) {
  gravityScale = g;
  runtime().System<PhysicsSystem>().BodySettingsChanged(*this);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  // With mass 2, a force of 10 adds 5 to the velocity as an impulse, but 0.1 as a force over a
  // 0.02 s step.
  runtime().System<PhysicsSystem>().AddForce(*this, force, mode == ForceMode2D::Impulse);
}

Vec2 Rigidbody2D::velocity() const { return runtime().System<PhysicsSystem>().Velocity(*this); }
void Rigidbody2D::set_velocity(Vec2 v) { runtime().System<PhysicsSystem>().SetVelocity(*this, v); }

}  // namespace dash
