#include "engine/services/browser_haptics.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, dash_vibrate, (int milliseconds), {
  try {
    if (typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function') {
      navigator.vibrate(milliseconds);
    }
  } catch (e) {
  }
});
// clang-format on

namespace dash {

// A phone's motor has no strength: a weak pulse is a shorter one.
void BrowserHaptics::Pulse(float strength, int milliseconds) {
  if (strength <= 0 || milliseconds <= 0) return;
  const float scaled = static_cast<float>(milliseconds) * (strength < 1 ? 0.5f + strength / 2 : 1);
  dash_vibrate(static_cast<int>(scaled));
}

}  // namespace dash
