#pragma once

#include "engine/core/prefab.h"

namespace dash {
class GameObject;
class Runtime;
class Transform;
}  // namespace dash

namespace dash::game {

// The fire objects the fire kits share; they differ only by their size, speed and timing.

// A fire ball thrown from the hand like a kunai, without spending one (ItemFireBallScript).
Prefab ThrownFireBall();

// The fire blast (FireBallScript): hidden in the street until a clip shows it at `point`, a
// child of the fighter at its front; it roars `length` along the facing side for `seconds`, then
// hides itself.
GameObject& FireBlast(Runtime& rt, GameObject& fighter, const char* name, Transform& point,
                      float length, float seconds);

// A fire ball that drops from the sky (DropFireBal) at `speed`, hidden until a clip shows it and
// again a second after, whether it met anything or not.
GameObject& FallingFireBall(Runtime& rt, const char* name, float speed);

}  // namespace dash::game
