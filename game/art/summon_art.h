#pragma once

#include "game/art/look_table_art.h"

namespace dash::game::art {

// Summoned things, drawn facing +x on the object's origin (the street):
// - "SummonSwirl": a ring of wind and leaves whirling round the origin where a summon is called
//   (1.2 each way, 2.2 tall), once.
// - "Staff": a long wooden staff spinning end over end about the origin, 1.6 long, with a pale
//   trail, looping.
// - "FireColumn": a column of fire bursting out of the street (0.6 each way, 2.4 tall), roaring
//   and dying down.
class SummonArt : public LookTableArt {
 public:
  static constexpr float kSwirlLength = 1.3f, kStaffLength = 0.4f, kFireLength = 1.1f;

  SummonArt();
};

// The state of one look (its name above); the default state when there is none yet.
void AddSummonState(AnimatorController& controller, std::string_view look);

}  // namespace dash::game::art
