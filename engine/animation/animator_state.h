#pragma once

#include <string>

#include "engine/animation/animation_clip.h"

namespace dash {

struct AnimatorState {
  std::string name;
  AnimationClip clip;
  float speed = 1;
  // Where a non-looping clip goes when it ends; empty holds the last frame.
  std::string next;
};

}  // namespace dash
