/*
 * Finds the fighter's DirectionControl through either of two singletons; the result is null when
 * neither supplies one, so callers must test it.
 */
#include "game/bosses/fighter_facing.h"

#include "engine/core/game_object.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/throw_script.h"

namespace dash::game {

DirectionControl* FighterDirectionControl() {
  if (ThrowScript::Instance) {
    if (auto* facing = ThrowScript::Instance->gameObject().GetComponent<DirectionControl>()) {
      return facing;
    }
  }
  // Also reached when the throw singleton exists but its object has no DirectionControl.
  return AttackScript::Instance ? AttackScript::Instance->directionControl : nullptr;
}

}  // namespace dash::game
