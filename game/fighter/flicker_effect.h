#pragma once

#include "engine/core/behaviour.h"

namespace dash {
class Renderer;
}  // namespace dash

namespace dash::game {

// Blinks the fighter's picture after a blow: `duration` seconds of toggles `blinkTime` apart,
// ending visible. Under reduced motion the picture is faded for that time instead.
class FlickerEffect : public Behaviour {
 public:
  float duration = 1.2f;
  float blinkTime = 0.1f;
  Renderer* renderer = nullptr;

  void Start() override;
  void Update() override;

  void StartEffect();

  DASH_MESSAGES()

 private:
  Routine Blink();
  float shownAlpha_ = 1;  // the picture's own alpha, given back after a calm fade
};

}  // namespace dash::game
