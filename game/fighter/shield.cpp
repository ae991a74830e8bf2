/*
 * Publishes the component through Instance, then disables it in Start.
 */
#include "game/fighter/shield.h"

namespace dash::game {

void Shield::Awake() { Instance = this; }

void Shield::Start() { set_enabled(false); }

}  // namespace dash::game
