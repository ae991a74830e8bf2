#pragma once

#include "engine/core/prefab.h"
#include "game/art/summon_projectile_art.h"

namespace dash {
class GameObject;
class Runtime;
class Transform;
}  // namespace dash

namespace dash::game {

// The released projectiles the summoning kits share; they differ only by their look and speed.

// A runner (BombBeastObject) that forms where it is released, then runs at its own pace.
Prefab SummonRunner(const char* name, art::ProjectileLook look);
// A flying Vortel ball (GreatVortelObject) at `speed` along the street.
Prefab VortelBall(const char* name, float speed);

}  // namespace dash::game
