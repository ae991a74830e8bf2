#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// An effect object that its clips show and hide.
class OneTimeEffect : public Behaviour {
 public:
  void Show();
  void Hide();

  DASH_MESSAGES()
};

}  // namespace dash::game
