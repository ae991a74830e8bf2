/*
 * Casts the fighter's detection ray and returns all it meets; the shorter overloads fill in what
 * the caller leaves out from the class-wide fields, which Start seeds.
 */
#include "game/fighter/detector_collision.h"

#include "engine/physics/collider2d.h"
#include "game/fighter/attack_script.h"

namespace dash::game {

void DetectorCollision::Awake() { Instance = this; }

void DetectorCollision::Start() {
  // Must agree with the starting facing in DirectionControl, because later turns only flip the
  // sign and would keep a wrong start wrong. Any word but "right" aims left.
  rayDirection = startDirection == "right" ? Vec2{1, 0} : Vec2{-1, 0};
  attackScript = GetComponent<AttackScript>();
  auto* box = GetComponent<BoxCollider2D>();
  widthBound = box ? box->bounds().extents.x : 0;
  rayLength = widthBound;
  rayOrigion = transform().position().xy();
}

std::vector<RaycastHit2D> DetectorCollision::DetectedCollision() {
  return DetectedCollision(rayOrigion, rayDirection, rayLength);
}

std::vector<RaycastHit2D> DetectorCollision::DetectedCollision(Vec2 position, Vec2 direction) {
  return DetectedCollision(position, direction, rayLength);
}

std::vector<RaycastHit2D> DetectorCollision::DetectedCollision(Vec2 position, Vec2 direction,
                                                               float length) {
  return Physics2D::RaycastAll(position, direction, length, Physics2D::DefaultRaycastLayers);
}

void DetectorCollision::ChangeRayDirection() { rayDirection = -rayDirection; }

}  // namespace dash::game
