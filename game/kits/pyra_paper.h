#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// A paper blade from the paper centre: it flies straight on and cuts down the first enemy it
// touches, and goes with it.
class PyraPaper : public Behaviour {
 public:
  float moveSpeedX = 9;
  float moveSpeedY = 0;

  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnBecameInvisible() override;
};

}  // namespace dash::game
