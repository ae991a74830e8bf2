#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// Writes "scene_loaded" to the event trace when its scene is built, and "time_scale_changed"
// whenever the global time scale differs from the last frame's: pauses, slow motions and
// dilations all show, whoever set them.
class SceneTracer : public Behaviour {
 public:
  void Awake() override;
  void Update() override;

 private:
  float lastTimeScale_ = 1;
};

}  // namespace dash::game
