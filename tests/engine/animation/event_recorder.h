#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_event.h"

namespace dash::testing {

// Records fired events by function name; `onEvent` lets a test act from inside the sink.
struct EventRecorder {
  std::vector<std::string> fired;
  std::function<bool(const AnimationEvent&)> onEvent;

  bool operator()(const AnimationEvent& event) {
    fired.push_back(event.function);
    return onEvent ? onEvent(event) : true;
  }

  // The names fired since the last call, space separated, for compact expectations.
  std::string Take() {
    std::string joined;
    for (const std::string& name : fired) {
      if (!joined.empty()) joined += ' ';
      joined += name;
    }
    fired.clear();
    return joined;
  }
};

}  // namespace dash::testing
