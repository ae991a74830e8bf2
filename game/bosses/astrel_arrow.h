#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// The archer's arrow: flies forward and down at 45 degrees in its own frame and hurts the fighter
// at every contact. It flies on through the fighter and goes only when it leaves the screen.
class AstrelArrow : public Behaviour {
 public:
  float moveSpeed = 0;

  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnBecameInvisible() override;
};

}  // namespace dash::game
