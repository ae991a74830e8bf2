#include "game/kits/sorvat_stick.h"

#include "engine/core/game_object.h"

namespace dash::game {

void SorvatStick::OnDisable() {
  const std::size_t n = std::min({std::size_t{4}, sticks.size(), stickOrigionalTransforms.size()});
  for (std::size_t i = 0; i < n; ++i) {
    if (!sticks[i] || !stickOrigionalTransforms[i]) continue;
    sticks[i]->transform().SetPosition(stickOrigionalTransforms[i]->position());
    // A staff that flew off the screen put itself away; it shows again with the summon.
    sticks[i]->SetActive(true);
  }
}

}  // namespace dash::game
