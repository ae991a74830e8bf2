#pragma once

#include <vector>

#include "game/scenes/fighter_description.h"

namespace dash::game {

// The highest selection id with a fighter (39 has a store key but no fighter).
inline constexpr int kMaxFighterId = 38;

// The fighters that have a scene, by selection id. A row whose name is empty shows the roster's
// name for its id.
const std::vector<FighterDescription>& FighterCatalogue();

}  // namespace dash::game
