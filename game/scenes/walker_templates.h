#pragma once

#include "engine/core/prefab.h"

namespace dash::game {

// The walking enemies: the plain walker of a type code, and its variants that dash through,
// hesitate, blink to the far side or enter and shoot.
Prefab PlainWalker(int typeCode);
Prefab FastAttackWalker();
Prefab HesitatingWalker();
Prefab TeleportingWalker();
Prefab EnteringShooter();
// The stand-in boss: a bigger, tougher walker.
Prefab BossWalker();

}  // namespace dash::game
