#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// The puff the puppet vanishes in. The end of its clip takes the puppet away and finishes the
// second technique.
class SmokeOfPupet : public Behaviour {
 public:
  void Hide();
  void HideWithPupet();

  DASH_MESSAGES()
};

}  // namespace dash::game
