#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/rotation.h"
#include "engine/core/vec.h"

namespace dash::game {

// Keeps the camera at its first height, depth and angle whatever moves it sideways, so it never
// turns or tilts with the fighter.
class CameraScript : public Behaviour {
 public:
  Vec3 position{};
  Rotation rotation{};

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace dash::game
