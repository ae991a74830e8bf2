#pragma once

#include "engine/core/behaviour.h"

namespace dash {
class Animator;
class Rigidbody2D;
}  // namespace dash

namespace dash::game {

// The archer's technique on its boss object: a jump by physics, then it hangs in the air and
// shoots ("RealAttack" creates the arrows through the boss's technique event).
class AstrelBoss : public Behaviour {
 public:
  float upForce = 0;

  void Awake() override;
  void Update() override;

  // Animation events of the technique clip, in this order.
  void Jump();
  void StopInAir();

  DASH_MESSAGES()

 private:
  Rigidbody2D* body_ = nullptr;
  Animator* animator_ = nullptr;
};

}  // namespace dash::game
