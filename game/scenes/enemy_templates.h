#pragma once

#include <vector>

#include "engine/core/prefab.h"

namespace dash::game {

// The spawner's enemy templates, indexed by type code - 1, and the codes of the boss templates.
std::vector<Prefab> EnemyTemplates();
// The first level at which a shark caller may come (as one of code 2's kinds).
inline constexpr int kFirstSharkLevel = 12;
std::vector<int> BossIds();

}  // namespace dash::game
