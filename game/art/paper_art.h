#pragma once

#include "engine/view/sprite.h"
#include "game/art/sketch_art.h"

namespace dash::game::art {

// The pictures of the paper technique.
// The paper centre: a whirl of paper sheets round a glowing seal, about 2 units across, with an
// arrow of folded paper showing which way it sends its blades. "PaperAppear" (0.3 s),
// "PaperLoop" (0.5 s, loops), "PaperEnd" (0.3 s, scatters).
Sketch PaperCentreSketch();
// A paper blade: a folded, sharp-edged sheet spinning as it flies, with a white trail. "Blade"
// (loops).
Sketch PaperBladeSketch();

Sprite PaperCentreIcon();

}  // namespace dash::game::art
