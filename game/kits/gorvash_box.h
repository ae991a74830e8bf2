#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// The guardian's strike box: every live enemy it touches dies.
class GorvashBox : public Behaviour {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace dash::game
