#pragma once

#include <cstddef>
#include <string>

namespace dash {

class AnimatorController;
struct Transition;

// Fills in one transition of a controller being written in code:
//   controller.TransitionFromAny("Hurt").When("hurt");
//   controller.TransitionFrom("Land", "Idle").ExitTime(0.9f);
class TransitionBuilder {
 public:
  TransitionBuilder(AnimatorController& controller, std::size_t index)
      : controller_(&controller), index_(index) {}

  TransitionBuilder& When(std::string boolParam, bool value = true);
  TransitionBuilder& ExitTime(float normalizedTime);

  Transition& transition() const;

 private:
  AnimatorController* controller_;
  std::size_t index_;
};

}  // namespace dash
