#include "game/scenes/fighter_catalogue.h"

namespace dash::game {

const std::vector<FighterDescription>& FighterCatalogue() {
  static const std::vector<FighterDescription> catalogue = [] {
    std::vector<FighterDescription> c;
    FighterDescription starter;  // selection id 0, free from the first launch
    starter.id = 0;
    starter.name = "Kaito";
    starter.lookIndex = 0;
    c.push_back(starter);
    return c;
  }();
  return catalogue;
}

}  // namespace dash::game
