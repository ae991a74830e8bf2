/*
 * Answers static clock queries from the current runtime's TimeState, so callers need no runtime at
 * hand.
 */
#include "engine/core/time.h"

#include "engine/core/runtime.h"

namespace dash {
namespace {
const TimeState& Now() {
  // Without a current runtime, reads get the defaults: time scale 1, fixed step 0.02, deltas 0.
  static const TimeState kNone{};
  Runtime* r = Runtime::Current();
  return r ? r->time() : kNone;
}
}  // namespace

float Time::deltaTime() { return Now().deltaTime; }
float Time::unscaledDeltaTime() { return Now().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Now().fixedDeltaTime; }
float Time::timeScale() { return Now().timeScale; }
void Time::SetTimeScale(float scale) {
  // Negative scales are stored as 0.
  if (Runtime* r = Runtime::Current()) r->time().timeScale = scale < 0 ? 0 : scale;
}
double Time::time() { return Now().time; }
double Time::unscaledTime() { return Now().unscaledTime; }
uint64_t Time::frameCount() { return Now().frameCount; }

}  // namespace dash
