#pragma once

#include <vector>

#include "game/scenes/fighter_description.h"

namespace dash::game {

// The fighters that have a scene, by selection id.
const std::vector<FighterDescription>& FighterCatalogue();

}  // namespace dash::game
