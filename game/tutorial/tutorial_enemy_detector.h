#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"

namespace dash {
class Animator;
class Transform;
}  // namespace dash

namespace dash::game {

// A stand-alone walker that walks along its own -x until its ray meets the fighter, then stands.
class TutorialEnemyDetector : public Behaviour {
 public:
  enum State { RUNNING = 0, PAUSE = 1, DIE = 2 };

  bool isDie = false;
  std::vector<RaycastHit2D> hits;
  State currentState = RUNNING;
  Transform* rayOrigionPoint = nullptr;
  std::string currentDirection;
  Vec2 rayDirection{-1, 0};
  float moveSpeed = 0;
  float rayLength = 0;
  Animator* animator = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace dash::game
