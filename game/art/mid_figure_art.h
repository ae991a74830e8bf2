#pragma once

#include "game/art/look_table_art.h"

namespace dash::game::art {

// The middle figure: a towering warrior spirit of violet light, three units tall, standing on
// the object's origin (the street) and facing +x, its blade thrust forward.
// - "Appear": it rises out of a pool of light (once).
// - "Stand": it holds the blade out while lightning runs kBoltReach along the street ahead of it
//   (loop).
// - "Dissappear": it thins into sparks (once).
class MidFigureArt : public LookTableArt {
 public:
  static constexpr float kAppearLength = 0.5f, kStandLength = 0.6f, kGoLength = 0.5f;
  static constexpr float kBoltReach = 7.0f;

  MidFigureArt();
};

// "Appear" (the default, going on to "Stand"), "Stand" and "Dissappear".
void AddMidFigureStates(AnimatorController& controller);

}  // namespace dash::game::art
