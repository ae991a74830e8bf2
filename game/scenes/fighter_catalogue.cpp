#include "game/scenes/fighter_catalogue.h"

#include "game/scenes/game_scenes.h"

namespace dash::game {

const std::vector<FighterDescription>& FighterCatalogue() {
  static const std::vector<FighterDescription> catalogue = [] {
    // Every fighter of the roster plays the base moves in its own look; the kits of the
    // techniques come as each fighter's row gains them. Id 0 is the starter, free from the first
    // launch, and id 33 has two variant scenes.
    std::vector<FighterDescription> c;
    for (int id = 0; id <= kMaxFighterId; ++id) {
      FighterDescription d;
      d.id = id;
      d.lookIndex = id;
      d.name = id == 0 ? "Kaito" : "";
      c.push_back(d);
    }
    FighterDescription second = c[kVariantFighterId];
    second.variant = 1;
    second.lookIndex = kMaxFighterId + 1;
    c.push_back(second);
    return c;
  }();
  return catalogue;
}

}  // namespace dash::game
