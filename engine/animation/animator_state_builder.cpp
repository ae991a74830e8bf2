/*
 * Chained setters that write straight into one state of a controller, found again through state()
 * on every call, each returning the builder for the next.
 */
#include "engine/animation/animator_state_builder.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator_controller.h"

namespace dash {

AnimatorState& AnimatorStateBuilder::state() const { return controller_->states[index_]; }

AnimatorStateBuilder& AnimatorStateBuilder::Loop(bool loop) {
  state().clip.loop = loop;
  return *this;
}

AnimatorStateBuilder& AnimatorStateBuilder::Speed(float speed) {
  state().speed = speed;
  return *this;
}

AnimatorStateBuilder& AnimatorStateBuilder::Event(float time, std::string function, EventArg arg) {
  auto& events = state().clip.events;
  // Needs the list already sorted. upper_bound lands past equal times: with events at 0.1, 0.2 and
  // 0.5, a new one at 0.2 goes in just before 0.5.
  const auto later =
      std::upper_bound(events.begin(), events.end(), time,
                       [](float t, const AnimationEvent& event) { return t < event.time; });
  events.insert(later, AnimationEvent{time, std::move(function), std::move(arg)});
  return *this;
}

AnimatorStateBuilder& AnimatorStateBuilder::Next(std::string state) {
  this->state().next = std::move(state);
  return *this;
}

AnimatorStateBuilder& AnimatorStateBuilder::ClipName(std::string name) {
  state().clip.name = std::move(name);
  return *this;
}

}  // namespace dash
