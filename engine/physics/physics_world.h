#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/layer_matrix.h"
#include "engine/physics/layer_trees.h"
#include "engine/physics/overlap_tracker.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/slot_table.h"

class b2World;

namespace dash {

class ContactFilter;
class ContactRecorder;
class FixtureQuery;
class RayHitCollector;

// A 2D physics world on Box2D, addressed by ids. It knows nothing of game objects: bodies and
// colliders carry an opaque owner value that comes back in events and ray hits.
//
// Units are metres; angles are radians. Calls that take an id return false (or an invalid id,
// or nullopt) for an unknown id or bad input, change nothing, and leave the reason in
// LastError().
//
// Nothing here calls back into the caller during Step(): contacts are only recorded while Box2D
// runs and handed out afterwards through BeginEvents(). So every world change (creating,
// destroying, moving) happens between steps, never while Box2D's world is locked; destroying a
// body in the middle of a step cannot happen. React to events after Step() returns.
//
// Single-threaded: ray casts reuse internal buffers.
class PhysicsWorld {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  bool SetGravity(float x, float y);  // (0, -9.81) until set
  PhysicsVec2 Gravity() const;

  // --- Bodies ---
  BodyId CreateBody(const BodyDef& def);
  // Destroys the body and its colliders.
  bool DestroyBody(BodyId body);
  // To kinematic: velocity drops to zero and the body hangs where it is. Back to dynamic:
  // gravity takes over again. Box2D rebuilds the body's contacts on any change of type.
  bool SetBodyType(BodyId body, BodyType type);
  std::optional<BodyType> GetBodyType(BodyId body) const;
  // A teleport. Wakes the body, so a sleeping one still notices what it lands in.
  bool SetTransform(BodyId body, float x, float y, float angle);
  std::optional<BodyPose> GetTransform(BodyId body) const;
  bool SetLinearVelocity(BodyId body, float vx, float vy);
  std::optional<PhysicsVec2> GetLinearVelocity(BodyId body) const;
  // A force acting for the next step only: velocity changes by F * dt / mass. No effect on
  // bodies that are not dynamic.
  bool AddForce(BodyId body, float fx, float fy);
  bool SetLinearDamping(BodyId body, float damping);
  bool SetGravityScale(BodyId body, float scale);
  // A disabled body and its colliders take no part in anything: no contacts, overlaps or hits.
  bool SetBodyEnabled(BodyId body, bool enabled);
  std::optional<bool> IsBodyEnabled(BodyId body) const;
  // Box2D puts bodies that have come to rest to sleep; they wake when touched or moved.
  std::optional<bool> IsBodyAwake(BodyId body) const;
  std::optional<std::uint64_t> BodyOwner(BodyId body) const;

  // --- Colliders ---
  ColliderId AddBox(BodyId body, const BoxDef& box);
  bool RemoveCollider(ColliderId collider);
  bool SetColliderEnabled(ColliderId collider, bool enabled);
  bool SetColliderLayer(ColliderId collider, std::uint32_t layer);
  // Resizes or moves the box in place (scale changes, facing the other way) without ending
  // the contacts it still has.
  bool SetBoxShape(ColliderId collider, float halfWidth, float halfHeight, float offsetX,
                   float offsetY);
  // World bounds from the current body pose: right after AddBox or SetTransform, no step needed.
  std::optional<WorldAabb> ColliderBounds(ColliderId collider) const;
  std::optional<BodyId> ColliderBody(ColliderId collider) const;
  std::optional<std::uint64_t> ColliderOwner(ColliderId collider) const;

  // --- Layers --- (symmetric; all pairs collide by default; solid contacts and triggers alike)
  bool SetLayersCollide(std::uint32_t a, std::uint32_t b, bool collide);
  bool LayersCollide(std::uint32_t a, std::uint32_t b) const;

  // --- Simulation ---
  // Advances by dt seconds (dt == 0 only refreshes contacts and events).
  bool Step(float dt);
  // The pairs that began during the last Step(), sorted by (colliderA, colliderB). A pair
  // begins once when it starts touching or overlapping and not again until it has separated,
  // or one side was disabled, removed, or teleported out and back at a later step. Solid
  // pairs touch only if one body is dynamic (Box2D does not collide the others); triggers
  // overlap whatever the body types. Shapes within Box2D's polygon skin (0.01 m each) count as
  // touching, for solids and triggers alike.
  const std::vector<ContactEvent>& BeginEvents() const { return beginEvents_; }

  // --- Ray casts --- (see SetTransform writes made since the last step)
  // Every collider the ray crosses, triggers included, nearest first (ties by collider id).
  // Colliders containing the origin come first, at distance 0 with the normal against the
  // ray. A zero direction, a distance <= 1e-6 or any non-finite input hits nothing. Only
  // colliders whose layer bit is in layerMask count; disabled ones never do.
  std::vector<RayHit> RayCastAll(float originX, float originY, float directionX, float directionY,
                                 float distance, std::uint32_t layerMask = kAllPhysicsLayers) const;
  // The same into a caller's buffer (cleared first), to avoid allocating every frame.
  void RayCastAll(float originX, float originY, float directionX, float directionY, float distance,
                  std::uint32_t layerMask, std::vector<RayHit>& hits) const;
  // The hit RayCastAll would report on this one collider, if any, found without walking the
  // world: a look for one known collider costs the same however crowded the world is.
  std::optional<RayHit> RayCastCollider(ColliderId collider, float originX, float originY,
                                        float directionX, float directionY, float distance,
                                        std::uint32_t layerMask = kAllPhysicsLayers) const;
  std::optional<RayHit> RayCastFirst(float originX, float originY, float directionX,
                                     float directionY, float distance,
                                     std::uint32_t layerMask = kAllPhysicsLayers) const;

  std::size_t BodyCount() const { return bodies_.Size(); }
  std::size_t ColliderCount() const { return colliders_.Size(); }
  const std::string& LastError() const { return lastError_; }

 private:
  bool Fail(std::string message);
  BodyRecord* FindBody(BodyId body, const char* caller);
  ColliderRecord* FindCollider(ColliderId collider, const char* caller);
  void CreateFixture(ColliderId id, ColliderRecord& record);
  void DestroyFixture(ColliderId id, ColliderRecord& record);
  void UpdateMass(const BodyRecord& body);
  void CollectSolidBegins();
  void CollectTriggerBegins();

  SlotTable<BodyRecord> bodies_;
  SlotTable<ColliderRecord> colliders_;
  LayerMatrix layers_;
  LayerTrees layerTrees_;  // the boxes the trigger pass looks through, by layer
  OverlapTracker triggerOverlaps_;
  std::vector<ContactEvent> beginEvents_;
  std::vector<OverlapTracker::Pair> startedPairs_;
  std::string lastError_;

  // Box2D keeps pointers to the filter and the listener, so they outlive the world.
  std::unique_ptr<ContactFilter> filter_;
  std::unique_ptr<ContactRecorder> recorder_;
  std::unique_ptr<FixtureQuery> query_;
  std::unique_ptr<RayHitCollector> rayCollector_;
  mutable std::vector<RayHit> firstHitScratch_;
  std::unique_ptr<b2World> world_;
};

}  // namespace dash
