#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/core/runtime.h"

namespace dash {

Animator::~Animator() {
  if (auto* system = runtime().FindSystem<AnimationSystem>()) system->Unregister(*this);
}

void Animator::OnAttach() { runtime().System<AnimationSystem>().Register(*this); }

void Animator::OnEnable() {
  if (restartOnShow_) playback_.Reset();
  restartOnShow_ = false;
}

void Animator::OnDisable() {
  // Hiding the object (not just switching the animator off) restarts it when shown again.
  restartOnShow_ = !gameObject().activeInHierarchy();
}

}  // namespace dash
