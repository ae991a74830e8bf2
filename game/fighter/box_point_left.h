#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash::game {

// Marks the left wrap-around edge of the street (an object tagged "BoxPointLeft"); its position
// is where objects leaving by the other edge reappear.
class BoxPointLeft : public Behaviour {
 public:
  static inline Ref<BoxPointLeft> instance;

  void Awake() override;
};

}  // namespace dash::game
