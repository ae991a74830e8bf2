#pragma once

#include <vector>

#include "engine/core/prefab.h"

namespace dash::game {

// The spawner's enemy templates, indexed by type code - 1, and the codes of the boss templates.
std::vector<Prefab> EnemyTemplates();
std::vector<int> BossIds();

}  // namespace dash::game
