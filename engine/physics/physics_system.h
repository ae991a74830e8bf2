#pragma once

#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/runtime_system.h"
#include "engine/core/transform.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_world.h"

namespace dash {

class Runtime;
class GameObject;
class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point{};
  Vec2 normal{};
  float distance = 0;
  float fraction = 0;
  GameObject& gameObject() const;
};

// Joins objects to the physics world: each object with colliders or a body gets one world body,
// moved from its transform before each step and ray cast (only when the transform was written),
// and written back after each step. Contacts collected during a step are dispatched after it.
class PhysicsSystem : public RuntimeSystem {
 public:
  explicit PhysicsSystem(Runtime& runtime);
  ~PhysicsSystem() override;

  PhysicsWorld& world() { return world_; }
  void SetLayersCollide(int a, int b, bool collide);
  void SetGravity(Vec2 g) { world_.SetGravity(g.x, g.y); }

  // Every collider on the ray, triggers included, nearest first; colliders that contain the
  // origin come first at distance 0. Layers outside `layerMask` are skipped.
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                       uint32_t layerMask);
  // The nearest hit RaycastAll would list on a collider of `target`, if any. Only that object's
  // colliders are tested, so asking whether one known object is on a ray costs the same in a
  // world of any size.
  std::optional<RaycastHit2D> RaycastObject(Vec2 origin, Vec2 direction, float distance,
                                            uint32_t layerMask, const GameObject& target);

  void FixedStep(float dt) override;
  void OnLayerChanged(GameObject& object) override;

  // Used by the components.
  void AddCollider(Collider2D& c);
  void RemoveCollider(Collider2D& c);
  void SetColliderEnabled(Collider2D& c, bool on);
  void ShapeChanged(Collider2D& c);
  void AddBody(Rigidbody2D& rb);
  void RemoveBody(Rigidbody2D& rb);
  void BodySettingsChanged(Rigidbody2D& rb);
  void SetBodyEnabled(Rigidbody2D& rb, bool on);
  void AddForce(Rigidbody2D& rb, Vec2 force, bool impulse);
  Vec2 Velocity(const Rigidbody2D& rb) const;
  void SetVelocity(Rigidbody2D& rb, Vec2 v);

  // Pushes pending transform writes into the world (done before steps and ray casts).
  void Sync();

 private:
  // One per object in the world; it listens to the object's transform itself, so a write costs
  // no look-up.
  struct ObjectBody final : TransformListener {
    PhysicsSystem* system = nullptr;
    GameObject* object = nullptr;
    BodyId body{};
    Rigidbody2D* rigidbody = nullptr;
    std::vector<Collider2D*> colliders;
    bool dirty = true;
    bool mirrored = false;
    Vec3 scale{1, 1, 1};
    void OnTransformChanged(Transform& changed) override;
  };

  ObjectBody& Entry(GameObject& object);
  void EnsureBody(ObjectBody& e);
  void ApplyShape(ObjectBody& e, Collider2D& c);
  void PushPose(ObjectBody& e);
  void PullPoses();
  void Dispatch();
  void DropIfEmpty(GameObject& object);

  Runtime& runtime_;
  PhysicsWorld world_;
  std::unordered_map<GameObject*, ObjectBody> bodies_;
  std::vector<ObjectBody*> dirty_;
  std::vector<RayHit> rayScratch_;
  GameObject* pulling_ = nullptr;  // the object whose pose is being written back
};

// Static helpers over the current runtime's physics, as the game's code calls them.
class Physics2D {
 public:
  // Every layer but "Ignore Raycast".
  static constexpr uint32_t DefaultRaycastLayers = ~(1u << 2);
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                              float distance = std::numeric_limits<float>::infinity(),
                                              uint32_t layerMask = DefaultRaycastLayers);
  static std::optional<RaycastHit2D> RaycastObject(
      Vec2 origin, Vec2 direction, float distance, const GameObject& target,
      uint32_t layerMask = DefaultRaycastLayers);
};

}  // namespace dash
