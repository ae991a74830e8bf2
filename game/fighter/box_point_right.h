#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash::game {

// Marks the right wrap-around edge of the street (an object tagged "BoxPointRight"); its position
// is where objects leaving by the other edge reappear.
class BoxPointRight : public Behaviour {
 public:
  static inline Ref<BoxPointRight> instance;

  void Awake() override;
};

}  // namespace dash::game
