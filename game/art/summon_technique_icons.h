#pragma once

#include "engine/view/sprite.h"

namespace dash::game::art {

// Button glyphs of the summoning techniques, in the look of the other technique glyphs.
Sprite SpinningStaffsIcon();  // two staffs crossed in a whirl, flying apart
Sprite FourFiresIcon();       // four flames in a row, the middle two taller

}  // namespace dash::game::art
