#pragma once

#include "engine/view/sprite.h"

namespace dash::game::art {

// Button glyphs of the released techniques, in the look of the other technique glyphs.
Sprite WaterDragonIcon();      // a dragon's head rising out of a wave
Sprite DarkWaterDragonIcon();  // the same in violet
Sprite FlyingSwordIcon();      // a sword flying point first with speed lines
Sprite TimeStopSwordIcon();    // a sword before a stopped clock face
Sprite WindGustsIcon();        // two whirlwinds, one to each side

}  // namespace dash::game::art
