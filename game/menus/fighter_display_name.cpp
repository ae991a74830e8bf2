/*
 * Tries three name sources in turn and falls back to a numbered name, so an id unknown to all of
 * them still gets an answer.
 */
#include "game/menus/fighter_display_name.h"

#include <array>

#include "game/data/data_script.h"
#include "game/scenes/fighter_catalogue.h"

namespace dash::game {
namespace {

constexpr int kFirstUnnamedId = 34;
constexpr std::array<const char*, 5> kUnnamedFighters = {"Silme", "Tolk", "Pyra", "Thalm",
                                                         "Ondrel"};
constexpr const char* kNoName = "Unlocked";  // what the name table answers outside its range

}  // namespace

std::string FighterDisplayName(int id) {
  for (const FighterDescription& d : FighterCatalogue()) {
    if (d.id == id && !d.name.empty()) return d.name;
  }
  if (DataScript::Instance) {
    // Selection id 0 asks the table for name 1; the answer kNoName means no entry, and the search
    // moves on.
    std::string name = DataScript::Instance->getCharacterName(id + 1);
    if (name != kNoName) return name;
  }
  // Id 35 gives 1 and so Tolk; ids 34 to 38 fit the list, and 39 becomes Fighter 39.
  int extra = id - kFirstUnnamedId;
  if (extra >= 0 && extra < static_cast<int>(kUnnamedFighters.size())) {
    return kUnnamedFighters[static_cast<size_t>(extra)];
  }
  return "Fighter " + std::to_string(id);
}

}  // namespace dash::game
