#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace dash::game {

// The continue offer shown inside the game-over group: spend a life to play the scene again, or
// give up and see the game-over panel.
class ContinuePanel : public Behaviour {
 public:
  DASH_MESSAGES()

  Text* message1 = nullptr;             // "You have " and the lives
  GameObject* gameOverGroup = nullptr;  // the game-over panel, shown on No

  void OnEnable() override;

  void Yes();
  void No();
};

}  // namespace dash::game
