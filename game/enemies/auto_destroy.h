#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// Removes an enemy that walked off the screen and counts it toward the wave.
class AutoDestroy : public Behaviour {
 public:
  void OnBecameInvisible() override;
};

}  // namespace dash::game
