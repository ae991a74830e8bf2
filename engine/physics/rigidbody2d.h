#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_types.h"

namespace dash {

enum class ForceMode2D { Force, Impulse };

// Makes its object a physical body. Dynamic bodies fall and are pushed; kinematic ones hang where
// they are and move only by transform writes. Objects with colliders and no body are static.
class Rigidbody2D : public Behaviour {
 public:
  ~Rigidbody2D() override;

  float mass = 1;
  float gravityScale = 1;
  float drag = 0;  // linear damping
  bool freezeRotation = true;

  bool isKinematic() const { return kinematic_; }
  // Switching to kinematic stops the body at once; switching back lets gravity take it again.
  void set_isKinematic(bool on);
  void set_drag(float d);
  void set_gravityScale(float g);

  // A force acts for the next physics step only (velocity change = F x step / mass); an
  // impulse changes the velocity by F / mass at once.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  Vec2 velocity() const;
  void set_velocity(Vec2 v);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnAttach() override;

 private:
  friend class PhysicsSystem;
  bool kinematic_ = false;
};

}  // namespace dash
