#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"

namespace dash::game {

class AttackScript;

// Owns the fighter's one horizontal detection ray. The ray lives in class-wide fields so the
// strike, the dash and every technique can aim and cast it without a reference to the component;
// each caller sets the origin and length it needs right before it casts.
class DetectorCollision : public Behaviour {
 public:
  static inline Vec2 rayDirection{1, 0};
  static inline float rayLength = 0;
  // Half the width of the fighter's box: the reach from its centre to its edge.
  static inline float widthBound = 0;
  static inline Vec2 rayOrigion{};
  static inline Ref<DetectorCollision> Instance;

  std::string startDirection = "right";
  AttackScript* attackScript = nullptr;

  void Awake() override;
  void Start() override;

  // Every collider on the ray, nearest first, the one holding the origin included.
  static std::vector<RaycastHit2D> DetectedCollision();
  static std::vector<RaycastHit2D> DetectedCollision(Vec2 position, Vec2 direction);
  static std::vector<RaycastHit2D> DetectedCollision(Vec2 position, Vec2 direction, float length);
  static void ChangeRayDirection();
};

}  // namespace dash::game
