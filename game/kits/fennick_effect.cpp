/*
 * Puts the object's renderer on the "Effect" sorting layer once, at Start.
 */
#include "game/kits/fennick_effect.h"

#include "engine/core/game_object.h"
#include "engine/view/renderer.h"

namespace dash::game {

void FennickEffect::Start() {
  if (auto* renderer = GetComponent<Renderer>()) renderer->sortingLayerName = "Effect";
}

}  // namespace dash::game
