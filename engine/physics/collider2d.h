#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_types.h"

namespace dash {

class Rigidbody2D;

// A world-space box: centre and half extents.
struct Bounds2D {
  Vec2 center{};
  Vec2 extents{};
  Vec2 size() const { return extents * 2; }
  Vec2 min() const { return center - extents; }
  Vec2 max() const { return center + extents; }
};

// A collision shape on an object. Its tag and layer are the object's. A trigger reports
// overlaps (OnTriggerEnter2D) and stops nothing; a solid one collides (OnCollisionEnter2D).
class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  bool isTrigger = false;
  Vec2 offset{};

  // World bounds from the transform: valid as soon as the object exists, scale and facing
  // included.
  virtual Bounds2D bounds() const = 0;
  Rigidbody2D* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnAttach() override;

 private:
  friend class PhysicsSystem;
  ColliderId id_{};
};

// An axis-aligned box of `size` (before scale) around `offset`.
class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 size_, Vec2 offset_ = {}, bool trigger = false) : size(size_) {
    offset = offset_;
    isTrigger = trigger;
  }

  Vec2 size{1, 1};

  Bounds2D bounds() const override;
  // Change the box after creation (the physics shape follows at the next sync).
  void SetSize(Vec2 s);
};

// What a solid contact hands each side: the other collider and its object.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody2D* rigidbody = nullptr;
};

}  // namespace dash
