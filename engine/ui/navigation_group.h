#pragma once

#include "engine/core/behaviour.h"
#include "engine/render/color.h"

namespace dash {

// Marks a panel whose controls the arrow keys (and a pad's d-pad) move through and Return (a
// pad's A) clicks. Only controls a tap could reach take part, so a panel over another one keeps
// the focus to itself. The focused control gets a ring of `focusColor` while keys are in use.
class NavigationGroup : public Behaviour {
 public:
  Color focusColor = Color{1, 0.85f, 0.3f, 1};
  float ringWidth = 5;  // canvas units
};

}  // namespace dash
