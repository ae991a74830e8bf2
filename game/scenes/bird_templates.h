#pragma once

#include "engine/core/prefab.h"

namespace dash::game {

// The flying enemies and shots built on the bomb birds.
// A bird that takes three blows, changing colour and flinching back at each, and explodes on the
// fighter if it gets there.
Prefab MultiHitBombBird();
// A small flying bomb that crosses the street at a fixed speed and blows up on the fighter; any
// blow blows it up first.
Prefab FlyingBomb();
// The entering shooter's shots: a dart that flies at the fighter (it never counts toward the
// wave), and the big bomb bird that takes the place of one of the wave's enemies.
Prefab DartShot();
Prefab BigBombBird();

}  // namespace dash::game
