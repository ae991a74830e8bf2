#pragma once

#include <vector>

#include "engine/core/prefab.h"

namespace dash::game {

// The bosses, in the order of their type codes from 11 on.
std::vector<Prefab> BossTemplates();

}  // namespace dash::game
