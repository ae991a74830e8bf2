#pragma once

#include <compare>
#include <cstdint>

namespace dash {

// Ids are generation-tagged: an id of a destroyed body or collider never matches a new one.
struct BodyId {
  std::uint64_t value = 0;
  constexpr bool IsValid() const { return value != 0; }
  friend constexpr auto operator<=>(BodyId, BodyId) = default;
};

struct ColliderId {
  std::uint64_t value = 0;
  constexpr bool IsValid() const { return value != 0; }
  friend constexpr auto operator<=>(ColliderId, ColliderId) = default;
};

// Collision layers are bit positions in a 32-bit mask.
inline constexpr std::uint32_t kPhysicsLayerCount = 32;
inline constexpr std::uint32_t kAllPhysicsLayers = 0xFFFFFFFFu;

// Kept local to physics so the module stands alone; the components convert at the boundary.
struct PhysicsVec2 {
  float x = 0.0f;
  float y = 0.0f;
  friend constexpr bool operator==(PhysicsVec2, PhysicsVec2) = default;
};

enum class BodyType { Static, Kinematic, Dynamic };

// Position in metres, angle in radians about z (counter-clockwise).
struct BodyPose {
  float x = 0.0f;
  float y = 0.0f;
  float angle = 0.0f;
};

struct BodyDef {
  BodyType type = BodyType::Dynamic;
  float x = 0.0f;
  float y = 0.0f;
  float angle = 0.0f;
  float gravityScale = 1.0f;
  float linearDamping = 0.0f;
  bool fixedRotation = false;
  // Dynamic bodies weigh exactly this much, whatever the size of their boxes.
  float mass = 1.0f;
  std::uint64_t owner = 0;
};

// An axis-aligned box in the body's frame.
struct BoxDef {
  float halfWidth = 0.5f;
  float halfHeight = 0.5f;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  bool isTrigger = false;
  std::uint32_t layer = 0;
  std::uint64_t owner = 0;
  bool enabled = true;
  float friction = 0.4f;
  float restitution = 0.0f;
};

// World-space axis-aligned bounds: centre and half extents.
struct WorldAabb {
  PhysicsVec2 center;
  PhysicsVec2 extents;
};

// A pair that started touching (solid) or overlapping (trigger) during the last step.
// colliderA always has the smaller id.
struct ContactEvent {
  ColliderId colliderA;
  ColliderId colliderB;
  std::uint64_t ownerA = 0;
  std::uint64_t ownerB = 0;
  bool isTrigger = false;
};

struct RayHit {
  ColliderId collider;
  std::uint64_t owner = 0;
  PhysicsVec2 point;
  PhysicsVec2 normal;
  float distance = 0.0f;
  float fraction = 0.0f;
};

}  // namespace dash
