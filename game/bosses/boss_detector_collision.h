#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"

namespace dash::game {

class AttackScript;

// The component boss's sight ray. The ray values are shared by every instance (the last one
// started wins), as only one boss is on the street at a time.
class BossDetectorCollision : public Behaviour {
 public:
  std::string startDirection = "right";
  AttackScript* attackScript = nullptr;
  static inline Vec2 rayDirection{1, 0};
  static inline float rayLength = 0;
  static inline float widthBound = 0;
  static inline Vec2 rayOrigion{0, 0};
  static inline Ref<BossDetectorCollision> Instance;

  void Awake() override;
  void Start() override;

  std::vector<RaycastHit2D> DetectedCollision(Vec2 position, Vec2 direction, float length);
  std::vector<RaycastHit2D> DetectedCollision(Vec2 position, Vec2 direction);
  std::vector<RaycastHit2D> DetectedCollision();
  void ChangeRayDirection();

  DASH_MESSAGES()
};

}  // namespace dash::game
