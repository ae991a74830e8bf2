#pragma once

#include <span>

#include "engine/input/key.h"
#include "engine/input/pad_button.h"

namespace dash {
class Transform;
}

namespace dash::game {

// Which key and which gamepad button reach each control of a run. The one table of them: the
// interface binds from it, README lists it, the tests walk it.
struct RunControl {
  const char* control;  // the name of the control's object in the in-run interface
  Key key;
  PadButton pad;
  // A pad button shared by a left and a right control goes to the side the fighter faces:
  // -1 the left control, +1 the right one, 0 always.
  int padSide;
};

std::span<const RunControl> RunControls();

// Gives every control of the table found under `interfaceRoot` its key and pad button, and a
// small hint that shows them once a key or a pad has been used.
void BindRunControls(Transform& interfaceRoot);

}  // namespace dash::game
