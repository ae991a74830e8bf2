#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// Writes "scene_loaded" to the event trace when its scene is built.
class SceneTracer : public Behaviour {
 public:
  void Awake() override;
};

}  // namespace dash::game
