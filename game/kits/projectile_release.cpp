/*
 * Spawns the copy at the anchor's position but with the fighter's rotation, so the anchor's own
 * rotation has no effect.
 */
#include "game/kits/projectile_release.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace dash::game {

GameObject* ReleaseProjectile(GameObject& fighter, const Prefab& projectile,
                              const Transform* point) {
  if (!projectile || !point) return nullptr;
  return &fighter.runtime().Instantiate(projectile, point->position(), fighter.transform().rotation());
}

}  // namespace dash::game
