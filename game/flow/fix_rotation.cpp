#include "game/flow/fix_rotation.h"

#include "engine/core/transform.h"

namespace dash::game {

// The angle is held in world space: holding the local one would still turn with the parent.
void FixRotation::Awake() { rotation = transform().rotation(); }

void FixRotation::LateUpdate() {
  if (!(transform().rotation() == rotation)) transform().SetRotation(rotation);
}

}  // namespace dash::game
