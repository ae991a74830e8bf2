#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// A teleported Dovik that leaves the screen counts as a kill; one that has not teleported yet
// wraps around the street instead and is left alone.
class DovikAutoDestroy : public Behaviour {
 public:
  void OnBecameInvisible() override;
};

}  // namespace dash::game
