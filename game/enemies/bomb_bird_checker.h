#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// Marks a bomb bird: the vanishing kick dash passes through the enemies that carry it.
class BombBirdChecker : public Behaviour {};

}  // namespace dash::game
