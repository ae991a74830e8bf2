#pragma once

namespace dash {
class Runtime;
}

namespace dash::game {

// The program's icon for desktops and launchers: the starter fighter mid-strike on the game's red
// round badge, drawn by the same art as the game. Built on a square canvas of its own, to be
// rendered at any size on a transparent ground.
void BuildAppIcon(Runtime& rt);

}  // namespace dash::game
