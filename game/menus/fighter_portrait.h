#pragma once

#include "engine/view/sprite.h"

namespace dash::game {

// Fighter `id` standing ready, drawn by the same rig and look as in its game scene; built once
// per id and shared.
Sprite FighterPortrait(int id);

}  // namespace dash::game
