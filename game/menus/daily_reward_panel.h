#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// Marks the daily-reward window; the menu drives it.
class DailyRewardPanel : public Behaviour {};

}  // namespace dash::game
