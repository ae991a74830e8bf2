/*
 * Moves a walker each frame and casts a ray until it meets a collider tagged Player. The state
 * then becomes PAUSE, and Update returns early from that point, as nothing here sets RUNNING
 * again.
 */
#include "game/tutorial/tutorial_enemy_detector.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"

namespace dash::game {

void TutorialEnemyDetector::Awake() {
  currentState = RUNNING;
  currentDirection = "right";
}

void TutorialEnemyDetector::Start() {
  animator = GetComponent<Animator>();
  if (animator) animator->Play("Running");
}

void TutorialEnemyDetector::Update() {
  if (currentState != RUNNING) return;
  transform().Translate({-moveSpeed * Time::deltaTime(), 0, 0});
  const Vec2 origin =
      rayOrigionPoint ? rayOrigionPoint->position().xy() : transform().position().xy();
  // Cast after the move so it starts from this frame's position; ~0u includes every layer.
  hits = Physics2D::RaycastAll(origin, rayDirection, rayLength, ~0u);
  for (const RaycastHit2D& hit : hits) {
    if (hit.collider && hit.collider->CompareTag("Player")) {
      currentState = PAUSE;
      break;
    }
  }
}

}  // namespace dash::game
