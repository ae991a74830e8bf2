#pragma once

namespace dash::game {

// The phase of the game that every subsystem consults; stored as an integer.
enum class GameState {
  NullState = 0,
  Intro = 1,
  MainMenu = 2,
  Game = 3,
  GameOver = 4,
  Paused = 5,
  Continue = 6,
  Boss = 7,
};

// "Game", "Paused", ...: for trace lines and logs.
const char* GameStateName(GameState state);

}  // namespace dash::game
