#include "game/kits/tap_steered.h"

#include "engine/input/input.h"
#include "game/fighter/direction_control.h"
#include "game/flow/game_manager.h"

namespace dash::game {

bool TapSteered::TurnToTap(const Input& input, DirectionControl& facing) {
  if (!input.GetMouseButtonDown(0)) return false;
  const Vec2 at = input.pointerDownPosition();
  // The bottom fifth of the screen belongs to the buttons.
  if (at.y <= static_cast<float>(input.screenHeight() / 5)) return false;
  if (GameManager::Instance()->gameState == GameState::Paused) return false;
  const float middle = static_cast<float>(input.screenWidth() / 2);
  const char* side = at.x > middle ? "right" : at.x < middle ? "left" : nullptr;
  if (!side || facing.currentDirection == side) return false;
  facing.changeDirection(side);
  return true;
}

}  // namespace dash::game
