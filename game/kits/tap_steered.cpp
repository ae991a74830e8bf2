/*
 * Turns a tap into a side of the screen, then turns the fighter if he is not already facing it.
 */
#include "game/kits/tap_steered.h"

#include <string>

#include "engine/input/input.h"
#include "game/fighter/direction_control.h"
#include "game/flow/game_manager.h"

namespace dash::game {

const char* TapSteered::TapSide(const Input& input) {
  if (!input.GetMouseButtonDown(0)) return "";
  const Vec2 at = input.pointerDownPosition();
  // The bottom fifth of the screen belongs to the buttons.
  if (at.y <= static_cast<float>(input.screenHeight() / 5)) return "";
  if (GameManager::Instance()->gameState == GameState::Paused) return "";
  // On a screen 1080 wide the middle is 540: x 541 gives right, 539 left, 540 neither.
  const float middle = static_cast<float>(input.screenWidth() / 2);
  return at.x > middle ? "right" : at.x < middle ? "left" : "";
}

bool TapSteered::TurnToTap(const Input& input, DirectionControl& facing) {
  const std::string side = TapSide(input);
  // A tap on the side he already faces reports no turn.
  if (side.empty() || facing.currentDirection == side) return false;
  facing.changeDirection(side);
  return true;
}

}  // namespace dash::game
