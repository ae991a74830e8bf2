#pragma once

namespace dash {
class Runtime;
}

namespace dash::game {

// Scene 0: the persistent objects, a street with the starter fighter at rest, and the main menu
// with every one of its panels (settings, fighter selection, variant choice, shop, daily reward,
// comeback note, credits, how-to-play, quit confirmation, free coins, video-not-ready notice).
void BuildMenuScene(Runtime& rt);

}  // namespace dash::game
