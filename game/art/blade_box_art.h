#pragma once

#include "game/art/look_table_art.h"

namespace dash::game::art {

// The blade box: a cage of lightning with four long blades whirling inside it, grown out of the
// ground round the fighter and sunk back. `kHalfWidth` to each side of the object's origin (on the
// ground), `kHeight` tall. State "Blades" (kBladesLength).
class BladeBoxArt : public LookTableArt {
 public:
  static constexpr float kBladesLength = 0.9f;
  static constexpr float kHalfWidth = 2.2f, kHeight = 2.2f;

  BladeBoxArt();
};

// "Blades": kBladesLength, holds its last (empty) frame; the default state.
void AddBladeBoxStates(AnimatorController& controller);

}  // namespace dash::game::art
