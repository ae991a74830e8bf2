#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"

namespace dash {

void AnimationSystem::Unregister(Animator& a) { std::erase(animators_, &a); }

void AnimationSystem::Animate(float scaledDt, float unscaledDt) {
  // Animators added by events during this pass start next frame.
  size_t n = animators_.size();
  for (size_t i = 0; i < n && i < animators_.size(); ++i) {
    Animator* a = animators_[i];
    if (!a->isActiveAndEnabled() || a->gameObject().IsBeingDestroyed()) continue;
    float dt = a->unscaledTime() ? unscaledDt : scaledDt;
    if (dt <= 0) continue;
    Ref<Animator> self(a);
    GameObject& object = a->gameObject();
    a->playback_.Advance(dt, [&](const AnimationEvent& e) {
      object.SendMessage(e.function, e.arg);
      // An event may hide or destroy the object, or switch the animator off: then stop.
      return self && self->isActiveAndEnabled() && !object.IsBeingDestroyed();
    });
  }
}

}  // namespace dash
