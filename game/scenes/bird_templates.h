#pragma once

#include "engine/core/prefab.h"

namespace dash::game {

// The flying enemies and shots built on the bomb birds.
// A bird that takes two blows, changing colour and flinching back at the first, and explodes on the
// fighter if it gets there.
Prefab MultiHitBombBird();
// A small flying bomb that crosses the street at a fixed speed and blows up on the fighter; any
// blow blows it up first.
Prefab FlyingBomb();
// The entering shooter's shots: a dart that flies at the fighter (it never counts toward the
// wave), and the big bomb bird that takes the place of one of the wave's enemies.
Prefab DartShot();
Prefab BigBombBird();
// The bomb a Venko throws (the wave enemy as it enters, the boss as its technique): it flies at
// the fighter and blows up on it; a kunai or a technique explodes it first. It is not one of the
// wave's enemies, so it never counts toward the wave.
Prefab VenkoThrownBomb();

}  // namespace dash::game
