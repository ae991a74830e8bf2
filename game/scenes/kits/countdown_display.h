#pragma once

#include <functional>

#include "engine/view/sprite.h"

namespace dash {
class GameObject;
class Runtime;
class Transform;
}  // namespace dash

namespace dash::game {

class CounterScript;

// The countdown of a timed technique state under the score: its symbol and the seconds left,
// hidden until the technique shows it. The caller links it with the state it ends. `addCounter`
// adds the countdown's class (a CounterScript or a twin of it).
CounterScript& CountdownDisplay(Runtime& rt, Transform& root, const char* name, Sprite icon,
                                int countFrom,
                                const std::function<CounterScript&(GameObject&)>& addCounter = {});

// A speed stance's glow round the fighter for as long as the stance holds, over the street and
// figures; the countdown shows and hides it.
GameObject& StanceAura(Runtime& rt, GameObject& fighter, const char* name);

}  // namespace dash::game
