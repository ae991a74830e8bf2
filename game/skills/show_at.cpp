/*
 * Places the object before activating it, so it does not wake up at its old spot.
 */
#include "game/skills/show_at.h"

#include "engine/core/game_object.h"

namespace dash::game {

void ShowAt(GameObject& object, const Transform& anchor) {
  object.transform().SetPosition(anchor.position());
  object.transform().SetRotation(anchor.rotation());
  object.SetActive(true);
}

}  // namespace dash::game
