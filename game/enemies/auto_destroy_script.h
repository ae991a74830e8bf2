#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// Like AutoDestroy, but a dead enemy thrown off the screen is left alone: its death was counted
// already and its own clip removes it.
class AutoDestroyScript : public Behaviour {
 public:
  void OnBecameInvisible() override;
};

}  // namespace dash::game
