#include "game/enemies/bomb_bird_checker.h"
