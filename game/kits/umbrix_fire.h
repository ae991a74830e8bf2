#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// The fire field, a scene object its technique shows before the fighter: for 4 s (of the world's
// time) every enemy that touches it burns; then it plays "UmbrixEnd", whose end hides it and lets
// the first technique's buttons count down.
class UmbrixFire : public Behaviour {
 public:
  static constexpr float kBurnTime = 4;

  void OnEnable() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void Hide();

  DASH_MESSAGES()

 private:
  Routine BurnOut();
};

}  // namespace dash::game
