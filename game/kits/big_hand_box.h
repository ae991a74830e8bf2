#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// The killing box of a giant hand: every live enemy it touches dies; the hand falls on.
class BigHandBox : public Behaviour {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace dash::game
