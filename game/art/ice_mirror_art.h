#pragma once

#include "engine/view/sprite.h"
#include "game/art/sketch_art.h"

namespace dash::game::art {

// The pictures of the ice mirror and the ice needle.
// The mirror: a tall pane of ice in a frost frame, 1.1 wide and 2.2 tall, standing on the street.
// "MirrorAppear" (0.3 s, freezes into being), "MirrorLoop" (0.4 s, a light sweeping the pane,
// loops), "MirrorEnd" (0.3 s, shatters).
Sketch IceMirrorSketch();
// A copy out of the mirror: a pale blue see-through fighter in flight with a frost trail. "Copy"
// (loops); look 0 runs low, look 1 ("CopyHigh") leaps.
Sketch MirrorCopySketch();
// The frost about the fighter while the mirror works: a ring of ice shards round the feet.
// "Frost" (loops).
Sketch FrostAuraSketch();
// The ice needle: "IceAppear" (0.15 s, it grows), then "IceFly" (loops).
Sketch IceNeedleSketch();

Sprite IceMirrorIcon();
Sprite IceNeedleIcon();

}  // namespace dash::game::art
