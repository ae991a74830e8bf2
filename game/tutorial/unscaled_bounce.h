#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"

namespace dash::game {

// Bobs its object about where it was put and pulses its size on unscaled time, so the tutorial's
// hand and text keep moving while the world is frozen (time scale 0).
class UnscaledBounce : public Behaviour {
 public:
  // Farthest offset from the rest position (canvas units for a widget, else world units).
  Vec2 offset{0, 0};
  // Largest extra size, as a fraction (0.1 = up to 10% larger).
  float scalePulse = 0;
  // Seconds per bob.
  float period = 0.8f;

  void OnEnable() override;
  void Update() override;

 private:
  void Apply();
  Vec2 CurrentPosition() const;

  float elapsed_ = 0;
  Vec2 rest_{};
  Vec2 applied_{};
  bool hasRest_ = false;
};

}  // namespace dash::game
