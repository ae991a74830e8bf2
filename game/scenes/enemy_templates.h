#pragma once

#include <vector>

#include "engine/core/prefab.h"

namespace dash::game {

// The spawner's enemy templates, indexed by type code - 1, and the codes of the boss templates.
//
// Until the enemy kinds of the boss issue exist, every type code is a walking `Enemy` tuned and
// drawn for that code (speed, toughness and look rise with the code's place in the wave tables),
// and the boss is a bigger, tougher walker in slot 11 (code 11) that `bossId` names.
std::vector<Prefab> EnemyTemplates();
std::vector<int> BossIds();

}  // namespace dash::game
