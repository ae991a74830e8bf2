#pragma once

#include <cstddef>
#include <string>

#include "engine/animation/animation_event.h"

namespace dash {

class AnimatorController;
struct AnimatorState;

// Fills in one state of a controller being written in code:
//   controller.State("Attack1", 0.45f).Event(0.2f, "Attack").Next("Idle");
// It refers to the state by index, so adding more states does not invalidate it.
class AnimatorStateBuilder {
 public:
  AnimatorStateBuilder(AnimatorController& controller, std::size_t index)
      : controller_(&controller), index_(index) {}

  AnimatorStateBuilder& Loop(bool loop = true);
  AnimatorStateBuilder& Speed(float speed);
  // Keeps the clip's events in time order; events at the same time fire in the order added.
  AnimatorStateBuilder& Event(float time, std::string function, EventArg arg = {});
  AnimatorStateBuilder& Next(std::string state);
  AnimatorStateBuilder& ClipName(std::string name);

  AnimatorState& state() const;

 private:
  AnimatorController* controller_;
  std::size_t index_;
};

}  // namespace dash
