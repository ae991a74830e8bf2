#pragma once

#include "engine/render/color.h"

namespace dash::game {

class Fader;

// The entry point for colour fades between scenes.
class Initiate {
 public:
  // Starts a fade to `Scene` in `color`; a larger `damp` fades faster. Returns the fader, or
  // null when no runtime is running.
  static Fader* Fade(int Scene, Color color, float damp);
};

}  // namespace dash::game
