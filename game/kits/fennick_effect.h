#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// An effect of the gate stance: drawn on the "Effect" sorting layer, over the street and figures.
class FennickEffect : public Behaviour {
 public:
  void Start() override;
};

}  // namespace dash::game
