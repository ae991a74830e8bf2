#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_event.h"

namespace dash {

// The timing of one animation: poses are made by code from the time, so a clip is only its length,
// whether it wraps, and the events on its timeline (kept in time order).
struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimationEvent> events;
};

}  // namespace dash
