#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// The miss marker the strike shows on a miss; its clip hides it again when it ends.
class MissAnimationScript : public Behaviour {
 public:
  void Disable();

  DASH_MESSAGES()
};

}  // namespace dash::game
