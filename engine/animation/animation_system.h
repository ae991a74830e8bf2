#pragma once

#include <vector>

#include "engine/core/runtime_system.h"

namespace dash {

class Animator;
class Runtime;

// Advances every animator once a frame, after the routines, and delivers its clip events.
// No time passes for a scaled animator while the game's time scale is 0, so nothing fires then.
class AnimationSystem : public RuntimeSystem {
 public:
  explicit AnimationSystem(Runtime& runtime) : runtime_(runtime) {}

  void Register(Animator& a) { animators_.push_back(&a); }
  void Unregister(Animator& a);

  void Animate(float scaledDt, float unscaledDt) override;

 private:
  Runtime& runtime_;
  std::vector<Animator*> animators_;
};

}  // namespace dash
