/*
 * Switches components on and off and passes routine calls to the runtime's scheduler with this
 * component as owner. InvokeRepeating is itself a named routine, so stopping by name ends it too.
 * The routine calls reach the runtime through owner_, so the component must be attached first.
 */
#include "engine/core/behaviour.h"

#include "engine/core/runtime.h"

namespace dash {

const MessageTable& Behaviour::Messages() {
  static const MessageTable table;
  return table;
}

void Behaviour::set_enabled(bool on) {
  if (on == enabled_) return;
  // Set before the hook runs, so the hook sees the new state and a nested call with the same value
  // returns at once.
  enabled_ = on;
  // Before Awake or while the object is hidden, only the flag is kept; activation reads it later
  // to decide on OnEnable.
  if (!awoken_ || removed_ || owner_->destroying_ || !owner_->activeInHierarchy()) return;
  if (on) {
    OnEnable();
  } else {
    OnDisable();
  }
}

RoutineId Behaviour::StartRoutine(std::string name, Routine routine) {
  // A hidden or destroyed object runs no routines.
  if (!owner_->activeInHierarchy() || owner_->destroying_) return 0;
  return runtime().routines().Start(*this, std::move(name), std::move(routine),
                                    runtime().frameCount());
}

void Behaviour::StopRoutine(std::string_view name) { runtime().routines().Stop(*this, name); }
void Behaviour::StopRoutine(RoutineId id) { runtime().routines().Stop(id); }
void Behaviour::StopAllRoutines() { runtime().routines().StopAll(*this); }
bool Behaviour::IsRoutineRunning(std::string_view name) const {
  return runtime().routines().IsRunning(*this, name);
}

namespace {
// Parameters are taken by value because the coroutine outlives the call that starts it, and
// references could dangle. The loop has no exit of its own, so it runs until the routine is
// stopped.
Routine Repeat(std::function<void()> fn, float delay, float period) {
  if (delay > 0) co_await WaitForSeconds(delay);
  while (true) {
    fn();
    co_await WaitForSeconds(period);
  }
}
}  // namespace

void Behaviour::InvokeRepeating(std::string name, std::function<void()> fn, float delay,
                                float period) {
  StartRoutine(std::move(name), Repeat(std::move(fn), delay, period));
}

}  // namespace dash
