#pragma once

#include <string>

namespace dash::game {

// The roster's display-name table, by name id: ids 1 to 34 have a name, any other id reads
// "Unlocked" (what the store's name lookup has always answered there).
std::string RosterName(int id);

// The one fighter the selection starts through a choice of two variant scenes.
inline constexpr int kVariantFighterId = 33;

}  // namespace dash::game
