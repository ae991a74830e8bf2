#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// The large figure of the middle-figure technique, shown beside the fighter by its own clips.
class MidObject : public Behaviour {
 public:
  void Appear();
  void Dissappear();
  void Hide();

  DASH_MESSAGES()
};

}  // namespace dash::game
