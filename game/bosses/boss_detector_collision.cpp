/*
 * Casts a boss's sight ray and returns the hits unfiltered, leaving the caller to pick out the
 * fighter. BossController passes its own origin, direction and length, while the shorter overloads
 * fill in shared values prepared by Start.
 */
#include "game/bosses/boss_detector_collision.h"

#include "engine/physics/collider2d.h"
#include "game/fighter/attack_script.h"

namespace dash::game {

const MessageTable& BossDetectorCollision::Messages() {
  static const MessageTable table = MessageTable::Of<BossDetectorCollision>(
      &Behaviour::Messages(), {{"ChangeRayDirection", &BossDetectorCollision::ChangeRayDirection}});
  return table;
}

void BossDetectorCollision::Awake() {
  Instance = this;
  attackScript = GetComponent<AttackScript>();
}

void BossDetectorCollision::Start() {
  rayDirection = startDirection == "right" ? Vec2{1, 0} : Vec2{-1, 0};
  // Half the box's width, so a box 1.6 wide gives a ray of 0.8. Without a box the shared value
  // left by an earlier instance stays in use.
  if (auto* box = GetComponent<BoxCollider2D>()) widthBound = box->bounds().size().x / 2;
  rayLength = widthBound;
  // Taken once: the stored origin does not follow the boss as it walks.
  rayOrigion = transform().position().xy();
}

std::vector<RaycastHit2D> BossDetectorCollision::DetectedCollision(Vec2 position, Vec2 direction,
                                                                   float length) {
  return Physics2D::RaycastAll(position, direction, length);
}

std::vector<RaycastHit2D> BossDetectorCollision::DetectedCollision(Vec2 position, Vec2 direction) {
  return DetectedCollision(position, direction, rayLength);
}

std::vector<RaycastHit2D> BossDetectorCollision::DetectedCollision() {
  return DetectedCollision(rayOrigion, rayDirection, rayLength);
}

void BossDetectorCollision::ChangeRayDirection() { rayDirection = -rayDirection; }

}  // namespace dash::game
