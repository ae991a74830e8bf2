/*
 * Hands its own object to the runtime's DontDestroyOnLoad as it awakes.
 */
#include "game/flow/prevent_destroy_object.h"

#include "engine/core/runtime.h"

namespace dash::game {

void PreventDestroyObject::Awake() { runtime().DontDestroyOnLoad(gameObject()); }

}  // namespace dash::game
