#pragma once

#include <string>

namespace dash::game {

// The name the menus show for selection id `id`: the fighter's own scene name when it has one,
// else the roster name of the next name id (the name table counts from 1, selection from 0),
// else the name of one of the roster's last fighters, who have no entry in the name table.
std::string FighterDisplayName(int id);

}  // namespace dash::game
