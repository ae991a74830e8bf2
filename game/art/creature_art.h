#pragma once

#include "game/art/look_table_art.h"

namespace dash::game::art {

// Summoned creatures, drawn facing +x on the object's origin (the street):
// - "SnakeStrike": a great green snake bursting out of the street, rearing up and lunging
//   forward with its jaws open, then sinking back (once; about 1.6 forward, 2 tall).
// - "SnakeDust": a ring of dust and broken stones thrown up round the snake's hole (once).
// - "MouseRun": a small grey mouse scurrying along with a whipping tail (loop; 0.6 long), and
//   "MouseOut", its first stride (once).
class CreatureArt : public LookTableArt {
 public:
  static constexpr float kSnakeLength = 1.0f, kDustLength = 0.6f, kMouseLength = 0.24f;

  CreatureArt();
};

// The state of one look (its name above); the default state when there is none yet.
void AddCreatureState(AnimatorController& controller, std::string_view look);

}  // namespace dash::game::art
