#pragma once

#include <string>

namespace dash {

class Runtime;

// A window taller than wide, or a phone held upright, would show the game as a thin strip between
// two black bars. Instead a notice covers the whole output asking to turn the device, until the
// output is wider than tall again. Meanwhile the game has lost the player's attention, as when the
// window loses the focus, and no press reaches it (the host reports the view covered).
class PortraitNotice {
 public:
  // Whether an output of this size shows the notice.
  static bool Covers(int outputWidth, int outputHeight);
  // Draws the notice with `message` ('\n' breaks lines) over everything else in every later frame
  // of `runtime` that needs it.
  static void Install(Runtime& runtime, std::string message);
};

}  // namespace dash
