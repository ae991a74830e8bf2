#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// Marks its object to live on through every scene load.
class PreventDestroyObject : public Behaviour {
 public:
  void Awake() override;
};

}  // namespace dash::game
