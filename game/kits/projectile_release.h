#pragma once

#include "engine/core/prefab.h"

namespace dash {
class GameObject;
class Transform;
}  // namespace dash

namespace dash::game {

// The release every summoning caster shares: a copy of `projectile` at `point`, turned as the
// fighter is, so it flies toward the side the fighter faces. Null when the scene gave no template
// or anchor.
GameObject* ReleaseProjectile(GameObject& fighter, const Prefab& projectile, const Transform* point);

}  // namespace dash::game
