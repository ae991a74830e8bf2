#pragma once

#include "engine/core/prefab.h"

namespace dash {
class GameObject;
class Runtime;
}  // namespace dash

namespace dash::game {

// The released objects of the dragon, sword and wind kits. Kits of this family differ only by
// which of these they release and how fast: one template each, shared by every kit.

// A water dragon that swims through the enemies toward its own +x; `dark`: the black-water kind.
Prefab WaterDragonObject(bool dark, float speed);
// A sword flying point first through the enemies.
Prefab FlyingSwordObject(float speed);
// A gust of wind standing on the street for its clip, then put away; built hidden in the scene.
GameObject& WindGustObject(Runtime& rt, const char* name);

}  // namespace dash::game
