#pragma once

#include "engine/core/prefab.h"

namespace dash::game {

// The enemies assembled from parts (walk, sight, attack, health): the mid ninja that drops in,
// the one that steps in from smoke, the teleporting Dovik, the hesitant Ondrel, the bird-tamer
// Venko and the rushing Uldro.
Prefab MidNinja();
Prefab SmokeNinja();
Prefab Dovik();
Prefab Ondrel();
Prefab VenkoNinja();
Prefab Uldro();

}  // namespace dash::game
