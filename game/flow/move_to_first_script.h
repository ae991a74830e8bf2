#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// An interface element that comes to the front of its siblings each time it is shown.
class MoveToFirstScript : public Behaviour {
 public:
  void OnEnable() override;
};

}  // namespace dash::game
