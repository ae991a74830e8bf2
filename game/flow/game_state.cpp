/*
 * Maps each game state to its enumerator's name as a string literal, so callers never free it.
 */
#include "game/flow/game_state.h"

namespace dash::game {

const char* GameStateName(GameState state) {
  switch (state) {
    case GameState::NullState: return "NullState";
    case GameState::Intro: return "Intro";
    case GameState::MainMenu: return "MainMenu";
    case GameState::Game: return "Game";
    case GameState::GameOver: return "GameOver";
    case GameState::Paused: return "Paused";
    case GameState::Continue: return "Continue";
    case GameState::Boss: return "Boss";
  }
  // Reached only by a value outside the enumeration, such as 9 cast to GameState.
  return "Unknown";
}

}  // namespace dash::game
