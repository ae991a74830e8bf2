#pragma once

namespace dash::game {

// Whether the run is over: from the fighter's fall on (the game-over step comes a second later)
// through the continue offer and the game-over panel. Nothing spawns, starts, moves or strikes
// then, and nothing brings the run back until the scene is loaded again.
bool RunIsOver();

}  // namespace dash::game
