/*
 * Decides between walking and attacking for an assembled enemy by casting one ray. A look that
 * finds the fighter switches EnemyMove off, plays "Idle", starts the attack and opens a delay
 * without looks; a look that finds nothing switches EnemyMove back on. EnemyAttack reuses the same
 * ray for its blow, so the origin, direction and length kept here serve both.
 */
#include "game/enemies/enemy_detector_collision.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "game/enemies/abstract_enemy.h"
#include "game/enemies/enemy_attack.h"
#include "game/enemies/enemy_move.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/fighter_sight.h"

namespace dash::game {

const MessageTable& EnemyDetectorCollision::Messages() {
  static const MessageTable table = MessageTable::Of<EnemyDetectorCollision>(
      &Behaviour::Messages(), {{"SetSide", &EnemyDetectorCollision::SetSide},
                               {"EnableDetector", &EnemyDetectorCollision::EnableDetector},
                               {"ChangeToIdle", &EnemyDetectorCollision::ChangeToIdle},
                               {"ChangeRayDirection", &EnemyDetectorCollision::ChangeRayDirection}});
  return table;
}

void EnemyDetectorCollision::FetchParts() {
  // Without a box, widthBound keeps its value and adds no width of its own to the ray.
  if (auto* box = GetComponent<BoxCollider2D>()) widthBound = box->bounds().extents.x;
  attackScript = GetComponent<EnemyAttack>();
  enemyMoveControl = GetComponent<EnemyMove>();
  directionControl = GetComponent<DirectionControl>();
}

void EnemyDetectorCollision::Awake() { FetchParts(); }

void EnemyDetectorCollision::Start() {
  animator = GetComponent<Animator>();
  rayLength = widthBound + attackLength;
  rayOrigion = CurrentRayOrigin();
  if (attackScript) attackLength = attackScript->attackLength;
}

// A detector switched back on looks at once, even if part of the old cooldown is left.
void EnemyDetectorCollision::OnEnable() { isInDelay = false; }

void EnemyDetectorCollision::Update() {
  // From 1.2 with frames of 0.5 s the timer goes 0.7, 0.2, -0.3, so looking resumes on the third
  // frame. Once below zero it rests until the next attack.
  if (attackCooldownTime >= 0) {
    attackCooldownTime -= Time::deltaTime();
    if (attackCooldownTime < 0) isInDelay = false;
  }
  // EnemyHealth::Die sets the flag read here; past this point a dead enemy would switch its
  // walking on again.
  if (EnemyIsDead()) return;
  isNearPlayer = false;
  // Refreshed during the delay too, because EnemyAttack::AttackEffect casts from this origin while
  // the detector itself is not looking.
  rayOrigion = CurrentRayOrigin();
  if (!isInDelay) {
    hits = DetectedCollision();
    if (PlayerOnRay()) {
      isNearPlayer = true;
      if (enemyMoveControl) enemyMoveControl->set_enabled(false);
      ChangeToIdle();
    }
  }
  // Tested a second time so that a waiting enemy neither attacks nor walks; without it, the
  // skipped look would count as an empty one.
  if (isInDelay) return;
  if (isNearPlayer) {
    attackCooldownTime = ATTACK_COOLDOWN;
    if (attackScript) attackScript->ChangeToAction();
    isInDelay = true;
  } else {
    // Lets the next sighting play "Idle" again.
    isIdle = false;
    if (enemyMoveControl) enemyMoveControl->set_enabled(true);
  }
}

// Overwrites `hits` and returns a copy, so EnemyAttack's list stays as it was when later looks
// change this one.
std::vector<RaycastHit2D> EnemyDetectorCollision::DetectedCollision() {
  FighterSight::Look(rayOrigion, rayDirection, rayLength, hits);
  return hits;
}

std::vector<RaycastHit2D> EnemyDetectorCollision::DetectedCollision(Vec2 position, Vec2 direction) {
  FighterSight::Look(position, direction, rayLength, hits);
  return hits;
}

std::vector<RaycastHit2D> EnemyDetectorCollision::DetectedCollision(float range) {
  FighterSight::Look(rayOrigion, rayDirection, range, hits);
  return hits;
}

void EnemyDetectorCollision::ChangeRayDirection() { rayDirection = -rayDirection; }

void EnemyDetectorCollision::SetSide(const std::string& direction) {
  // A creator may send the side before this part's own create step has run.
  if (!directionControl) directionControl = GetComponent<DirectionControl>();
  if (direction == "right") {
    rayDirection = {-1, 0};
    // Assigned directly, as this side needs no turn; the other branch goes through changeDirection
    // to turn the enemy.
    if (directionControl) directionControl->currentDirection = "right";
  } else {
    rayDirection = {1, 0};
    if (directionControl) directionControl->changeDirection("left");
  }
}

void EnemyDetectorCollision::EnableDetector() {
  StartRoutine("EnableDetector", EnableDetectorLater());
}

Routine EnemyDetectorCollision::EnableDetectorLater() {
  co_await WaitForSeconds(1);
  set_enabled(true);
}

void EnemyDetectorCollision::ChangeToIdle() {
  // Plays the clip once per stand, so repeated sightings do not restart it.
  if (isIdle) return;
  isIdle = true;
  if (animator) animator->Play("Idle");
}

Vec2 EnemyDetectorCollision::CurrentRayOrigin() const {
  return rayOrigionTransform ? rayOrigionTransform->position().xy() : transform().position().xy();
}

bool EnemyDetectorCollision::PlayerOnRay() const { return !hits.empty(); }

bool EnemyDetectorCollision::EnemyIsDead() const {
  // An object without an enemy kind counts as alive.
  auto* enemy = GetComponent<AbstractEnemy>();
  return enemy && enemy->isDie;
}

}  // namespace dash::game
