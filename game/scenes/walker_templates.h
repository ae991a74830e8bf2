#pragma once

#include "engine/core/prefab.h"

namespace dash::game {

// The walking enemies: the plain walker of a type code, and its variants that dash through,
// hesitate, blink to the far side, enter and shoot, or call a shark.
Prefab PlainWalker(int typeCode);
Prefab FastAttackWalker();
Prefab HesitatingWalker();
Prefab TeleportingWalker();
Prefab EnteringShooter();
// Stops short, raises a wave and lets a shark go at the fighter, then walks in.
Prefab SharkCaller();
// The stand-in boss: a bigger, tougher walker.
Prefab BossWalker();

}  // namespace dash::game
