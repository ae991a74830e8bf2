#include "game/menus/daily_reward_panel.h"
