#pragma once

#include <string>

namespace dash {

class Runtime;

// A window taller than wide, or a phone held upright, would show the game as a thin strip between
// two black bars. Instead a notice covers the whole output asking to turn the device, until the
// output is wider than tall again; presses meanwhile reach nothing (the host drops them).
class PortraitNotice {
 public:
  // Whether an output of this size shows the notice.
  static bool Covers(int outputWidth, int outputHeight);
  // Draws the notice with `message` ('\n' breaks lines) over everything else in every later frame
  // of `runtime` that needs it.
  static void Install(Runtime& runtime, std::string message);
};

}  // namespace dash
