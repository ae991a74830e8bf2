#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// A fire ball falling from the sky, a scene object its technique shows above the street: it drops
// at `Vy` units a second and burns every enemy it touches; it is hidden, never destroyed, when it
// leaves the screen or its clip ends, so the technique can drop it again.
class DropFireBal : public Behaviour {
 public:
  float Vy = 6;

  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnBecameInvisible() override;

  void Hide();
  void MakeSnakeSound();

  DASH_MESSAGES()
};

}  // namespace dash::game
