/*
 * Turns a fighter id into its display name through a fixed table, with a fallback word for ids
 * outside it.
 */
#include "game/data/fighter_roster.h"

#include <array>

namespace dash::game {
namespace {

// Display names for ids 1..34, in id order.
constexpr std::array<const char*, 34> kCharacterNames = {
    "Torvin", "Caldor",       "Yenth",   "Fennick", "Zyna",   "Orvist",  "Pask",
    "Ruvel",  "Yorrel",       "Brumm",   "Wenla",   "Ebrim",  "Pernek",  "Cs2 Caldor",
    "Grelm",  "Mireth",       "Quillon", "Hessa",   "Hollum", "Rovane",  "Obran",
    "Kelvar", "Sorvat",       "Drosk",   "Murl",    "Grath",  "Pernek",  "Tessik",
    "Gavrel", "Rovane rivok", "Elkin",   "Torvin",  "Tessik", "Gorvash",
};

}  // namespace

std::string RosterName(int id) {
  // Id 34 reads index 33. Some names repeat (ids 1 and 32 are both "Torvin"), so a name cannot
  // identify a fighter.
  if (id < 1 || id > static_cast<int>(kCharacterNames.size())) return "Unlocked";
  return kCharacterNames[static_cast<size_t>(id - 1)];
}

}  // namespace dash::game
