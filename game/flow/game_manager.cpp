/*
 * Keeps one process-wide game state and notifies handlers when it is set. The new state is stored
 * before they run, so a handler, which gets no argument, reads it from gameState.
 */
#include "game/flow/game_manager.h"

#include <algorithm>

#include "game/services/event_trace.h"

namespace dash::game {

GameManager* GameManager::Instance() {
  static GameManager* instance = new GameManager();  // lives as long as the process
  return instance;
}

void GameManager::SetGameState(GameState state) {
  GameState from = gameState;
  gameState = state;
  if (from != state) {
    EventTrace::Emit("state", {{"from", GameStateName(from)}, {"to", GameStateName(state)}});
  }
  // A copy: a handler may add or remove handlers.
  auto handlers = OnStateChange;
  // Handlers run even when the state did not change; only the trace is skipped then. One removed
  // during this pass is still called, as the copy holds it.
  for (auto& [id, handler] : handlers) {
    if (handler) handler();
  }
}

int GameManager::AddOnStateChange(OnStateChangeHandler handler) {
  int id = nextHandlerId_++;
  OnStateChange.emplace_back(id, std::move(handler));
  return id;
}

void GameManager::RemoveOnStateChange(int handlerId) {
  std::erase_if(OnStateChange, [handlerId](const auto& entry) { return entry.first == handlerId; });
}

}  // namespace dash::game
