#include "game/menus/fighter_portrait.h"

#include <unordered_map>

#include "game/art/fighter_rig.h"
#include "game/scenes/fighter_catalogue.h"

namespace dash::game {
namespace {

// The look a fighter's scene draws it with; fighters without a scene yet use their preset.
art::FighterLook LookOf(int id) {
  for (const FighterDescription& d : FighterCatalogue()) {
    if (d.id == id) return art::FighterLook::Preset(d.lookIndex);
  }
  return art::FighterLook::Preset(id);
}

}  // namespace

Sprite FighterPortrait(int id) {
  // Painting a figure costs far more than a lookup, and the grid asks for every id per visit.
  static std::unordered_map<int, Sprite> cache;
  auto it = cache.find(id);
  if (it != cache.end()) return it->second;
  art::FighterRig rig(LookOf(id));
  Sprite portrait = MakeSprite(rig.PoseMesh("Idle", 0));
  cache.emplace(id, portrait);
  return portrait;
}

}  // namespace dash::game
