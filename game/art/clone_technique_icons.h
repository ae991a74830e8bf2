#pragma once

#include "engine/view/sprite.h"

namespace dash::game::art {

// Button glyphs of the clone, snake, runner and middle-figure techniques, in the look of the other
// technique glyphs.
Sprite WaterCloneIcon();   // a figure of water behind a puff of smoke
Sprite SnakePairIcon();    // two snakes rearing up back to back
Sprite MouseRunnerIcon();  // a running mouse with speed lines
Sprite MidFigureIcon();    // a towering helmeted figure with a bolt ahead of it

}  // namespace dash::game::art
