#pragma once

#include "engine/view/sprite.h"

namespace dash {
class Runtime;
class Transform;
}  // namespace dash

namespace dash::game {

class CounterScript;

// The countdown of a timed technique state under the score: its symbol and the seconds left,
// hidden until the technique shows it. The caller links it with the state it ends.
CounterScript& CountdownDisplay(Runtime& rt, Transform& root, const char* name, Sprite icon,
                                int countFrom);

}  // namespace dash::game
