#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// The leaderboard control; the games service behind it has no leaderboard to open yet.
class LeaderBoardButton : public Behaviour {
 public:
  DASH_MESSAGES()

  void Click();
};

}  // namespace dash::game
