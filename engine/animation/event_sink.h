#pragma once

#include <memory>
#include <type_traits>

#include "engine/animation/animation_event.h"

namespace dash {

// A non-owning reference to the callable that receives fired events: `bool(const AnimationEvent&)`,
// returning false to stop the rest of the advance (its owner was destroyed or disabled). It refers
// to the callable without copying it, so it is cheap to pass every frame but must not outlive the
// call it was passed to. An empty sink accepts every event and does nothing.
class EventSink {
 public:
  EventSink() = default;

  template <typename Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, EventSink> &&
             !std::is_function_v<std::remove_reference_t<Callable>> &&
             std::is_invocable_r_v<bool, Callable&, const AnimationEvent&>)
  EventSink(Callable&& callable)  // NOLINT(google-explicit-constructor): passed as a lambda
      : target_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
        call_([](void* target, const AnimationEvent& event) -> bool {
          return (*static_cast<std::remove_reference_t<Callable>*>(target))(event);
        }) {}

  bool operator()(const AnimationEvent& event) const {
    return call_ == nullptr || call_(target_, event);
  }
  bool empty() const { return call_ == nullptr; }

 private:
  void* target_ = nullptr;
  bool (*call_)(void*, const AnimationEvent&) = nullptr;
};

}  // namespace dash
