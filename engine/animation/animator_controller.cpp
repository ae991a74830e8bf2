/*
 * Builds a controller's states, transitions and bools piece by piece, finds states by name and
 * checks the result. Adding a state or transition appends it and returns a builder for that entry,
 * while Bool and Default return the controller itself for chaining. Nothing is rejected along the
 * way, so a transition may name a state that is added later. Validate then reports mismatches as
 * text and changes nothing.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace dash {

namespace {

std::string Quote(std::string_view text) { return "'" + std::string(text) + "'"; }

// Trims the six decimals std::to_string writes: 0.250000 becomes 0.25, and 2.000000 becomes 2. The
// decimal point stops the zero trimming, so 10 does not shrink to 1.
std::string FormatTime(float value) {
  std::string text = std::to_string(value);
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

AnimatorStateBuilder AnimatorController::State(std::string name, float length) {
  AnimatorState state;
  // Copied before the move below, which leaves name with unspecified contents.
  state.clip.name = name;
  state.clip.length = length;
  state.name = std::move(name);
  states.push_back(std::move(state));
  // An index stays right when a later push_back reallocates states; a reference would dangle.
  return AnimatorStateBuilder(*this, states.size() - 1);
}

TransitionBuilder AnimatorController::TransitionFrom(std::string from, std::string to) {
  transitions.push_back(Transition{std::move(from), std::move(to), {}, std::nullopt});
  return TransitionBuilder(*this, transitions.size() - 1);
}

TransitionBuilder AnimatorController::TransitionFromAny(std::string to) {
  // The empty name stands for any state; playback and Validate both test for it.
  return TransitionFrom("", std::move(to));
}

AnimatorController& AnimatorController::Bool(std::string name, bool initial) {
  boolParams.emplace_back(std::move(name), initial);
  return *this;
}

AnimatorController& AnimatorController::Default(std::string state) {
  defaultState = std::move(state);
  return *this;
}

// A linear search in which the first match wins, so a later state with a duplicate name cannot be
// reached by name.
int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::DefaultStateIndex() const {
  const int named = FindState(defaultState);
  if (named >= 0) return named;
  return states.empty() ? -1 : 0;
}

std::vector<std::string> AnimatorController::Validate() const {
  std::vector<std::string> problems;
  if (states.empty()) problems.push_back("no states");

  // The views point into states, which this const method leaves alone, so they stay valid
  // throughout.
  std::set<std::string_view> stateNames;
  for (std::size_t i = 0; i < states.size(); ++i) {
    const AnimatorState& state = states[i];
    const std::string where = "state " + Quote(state.name);
    if (state.name.empty()) problems.push_back("state #" + std::to_string(i) + " has no name");
    if (!stateNames.insert(state.name).second) problems.push_back("duplicate " + where);

    const float length = state.clip.length;
    // Kept for the event check below, which would mean nothing against a negative or NaN length.
    const bool lengthValid = std::isfinite(length) && length >= 0;
    if (!lengthValid) {
      problems.push_back(where + ": clip length " + FormatTime(length) + " is not >= 0");
    } else if (length == 0 && state.clip.loop) {
      problems.push_back(where + ": a looping clip needs a length > 0");
    }
    if (!std::isfinite(state.speed) || state.speed < 0) {
      problems.push_back(where + ": speed " + FormatTime(state.speed) + " is not >= 0");
    }
    for (const AnimationEvent& event : state.clip.events) {
      if (event.function.empty()) problems.push_back(where + ": event with no function");
      // The negated range also catches a NaN time, for which both comparisons are false.
      if (lengthValid && !(event.time >= 0 && event.time <= length)) {
        problems.push_back(where + ": event " + Quote(event.function) + " at " +
                           FormatTime(event.time) + " is outside the clip [0, " +
                           FormatTime(length) + "]");
      }
    }
    const auto byTime = [](const AnimationEvent& a, const AnimationEvent& b) {
      return a.time < b.time;
    };
    if (!std::is_sorted(state.clip.events.begin(), state.clip.events.end(), byTime)) {
      problems.push_back(where + ": events are not in time order (playback sorts them)");
    }
    if (!state.next.empty() && FindState(state.next) < 0) {
      problems.push_back(where + ": next state " + Quote(state.next) + " does not exist");
    }
    if (!state.next.empty() && state.clip.loop) {
      problems.push_back(where + ": a looping clip never ends, so next " + Quote(state.next) +
                         " is never used");
    }
  }

  if (!defaultState.empty() && FindState(defaultState) < 0) {
    problems.push_back("default state " + Quote(defaultState) + " does not exist");
  }

  // Also serves the transition loop below, which looks up each condition's bool here.
  std::set<std::string_view> paramNames;
  for (const auto& [name, initial] : boolParams) {
    if (name.empty()) problems.push_back("bool parameter with no name");
    if (!paramNames.insert(name).second) problems.push_back("duplicate bool " + Quote(name));
  }

  for (std::size_t i = 0; i < transitions.size(); ++i) {
    const Transition& transition = transitions[i];
    const std::string where = "transition #" + std::to_string(i) + " (" +
                              (transition.from.empty() ? "any" : Quote(transition.from)) + " -> " +
                              Quote(transition.to) + ")";
    // An any-state transition looks up the empty name, normally giving -1. That skips the exit
    // time limit below, as no single clip is its source.
    const int from = FindState(transition.from);
    if (!transition.from.empty() && from < 0) {
      problems.push_back(where + ": from state does not exist");
    }
    if (FindState(transition.to) < 0) problems.push_back(where + ": to state does not exist");
    // Only a named source is reported: an any-state transition is still useful from the other
    // states.
    if (!transition.from.empty() && transition.from == transition.to) {
      problems.push_back(where + ": a state never transitions to itself");
    }
    for (const auto& [param, value] : transition.boolConditions) {
      if (paramNames.count(param) == 0) {
        problems.push_back(where + ": condition on undeclared bool " + Quote(param));
      }
    }
    if (transition.exitTime) {
      // Counted in clip lengths, not seconds. A clip that does not loop stops at 1, so 1.5 would
      // never come, while a looping clip reaches it halfway through its second pass.
      const float exit = *transition.exitTime;
      if (!std::isfinite(exit) || exit < 0) {
        problems.push_back(where + ": exit time " + FormatTime(exit) + " is not >= 0");
      } else if (from >= 0 && !states[from].clip.loop && exit > 1) {
        problems.push_back(where + ": exit time " + FormatTime(exit) +
                           " is past the end of a clip that does not loop");
      }
    }
    if (transition.boolConditions.empty() && !transition.exitTime) {
      problems.push_back(where + ": has no condition and no exit time, so it always applies");
    }
  }
  return problems;
}

}  // namespace dash
