#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animator_state.h"
#include "engine/animation/animator_state_builder.h"
#include "engine/animation/transition.h"
#include "engine/animation/transition_builder.h"

namespace dash {

// The states, transitions and parameters of one kind of figure. Written once (by code or loaded
// data), then shared read-only by every playback of that kind.
struct AnimatorController {
  std::vector<AnimatorState> states;
  // Empty or unknown: the first state.
  std::string defaultState;
  // Checked in order; the first that applies wins.
  std::vector<Transition> transitions;
  // Declared bools with their starting values.
  std::vector<std::pair<std::string, bool>> boolParams;

  // Adds a state whose clip has the state's name, the given length and no loop.
  AnimatorStateBuilder State(std::string name, float length);
  TransitionBuilder TransitionFrom(std::string from, std::string to);
  TransitionBuilder TransitionFromAny(std::string to);
  AnimatorController& Bool(std::string name, bool initial = false);
  AnimatorController& Default(std::string state);

  // Index into `states`, or -1.
  int FindState(std::string_view name) const;
  // The state a playback starts in and resets to, or -1 when there are no states.
  int DefaultStateIndex() const;

  // Every problem that would make playback ignore part of the data, one readable line each;
  // empty when the controller is sound.
  std::vector<std::string> Validate() const;

  std::shared_ptr<const AnimatorController> Share() && {
    return std::make_shared<const AnimatorController>(std::move(*this));
  }
};

}  // namespace dash
