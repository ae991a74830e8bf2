#pragma once

#include "engine/core/behaviour.h"
#include "engine/render/color.h"

namespace dash {
class Text;
}

namespace dash::game {

// The combo count near the score: shown from the second hit of a streak, with a short flourish
// (a gold pop) when the streak reaches 10, 25, 50 and every 50 after; under reduced motion the
// flourish is the gold alone. Animates on real time, like the rest of the interface.
class ComboLabel : public Behaviour {
 public:
  Text* label = nullptr;
  Color color = Color::White();
  Color flourishColor = Color::White();
  float fontSize = 28;

  static constexpr float kFlourishSeconds = 0.7f;
  // Whether reaching `count` from `before` passes a milestone.
  static bool Milestone(int before, int count);

  bool flourishing() const { return flourishLeft_ > 0; }

  void LateUpdate() override;

 private:
  int shown_ = 0;
  float flourishLeft_ = 0;
};

}  // namespace dash::game
