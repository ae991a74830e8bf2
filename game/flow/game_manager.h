#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "game/flow/game_state.h"

namespace dash::game {

using OnStateChangeHandler = std::function<void()>;

// The game state for the whole process. Not a scene object: it is made on first use and outlives
// every scene, so the menu reads whatever state the last game scene left.
class GameManager {
 public:
  // Registered handlers, called in the order they were added. Each carries the id that
  // AddOnStateChange returned, for removal.
  std::vector<std::pair<int, OnStateChangeHandler>> OnStateChange;
  // Read or written directly, no one is told; SetGameState tells the handlers.
  GameState gameState = GameState::NullState;

  // Never null, never destroyed.
  static GameManager* Instance();

  // Stores the state, then calls every handler synchronously.
  void SetGameState(GameState gameState);

  // Returns an id for RemoveOnStateChange.
  int AddOnStateChange(OnStateChangeHandler handler);
  void RemoveOnStateChange(int handlerId);

 private:
  GameManager() = default;
  int nextHandlerId_ = 1;
};

}  // namespace dash::game
