/*
 * Chained setters that edit one transition in place, looked up on every call; When adds another
 * condition each time, while ExitTime replaces the earlier value.
 */
#include "engine/animation/transition_builder.h"

#include <utility>

#include "engine/animation/animator_controller.h"

namespace dash {

Transition& TransitionBuilder::transition() const { return controller_->transitions[index_]; }

TransitionBuilder& TransitionBuilder::When(std::string boolParam, bool value) {
  transition().boolConditions.emplace_back(std::move(boolParam), value);
  return *this;
}

TransitionBuilder& TransitionBuilder::ExitTime(float normalizedTime) {
  transition().exitTime = normalizedTime;
  return *this;
}

}  // namespace dash
