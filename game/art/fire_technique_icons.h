#pragma once

#include "engine/view/sprite.h"

namespace dash::game::art {

// Button symbols of the fire, rift and great-kunai techniques, in the look of the other glyphs.
Sprite FireBallsIcon();  // three fire balls flying out in a fan, flames trailing
Sprite FireBlastIcon();  // an open palm pushing out a cone of flame
Sprite FireFieldIcon();  // a wall of flames standing on the ground before a palm
Sprite RiftraIcon();     // a glowing rift torn upright in the air, with arrows to both sides
Sprite SlowKunaiIcon();  // a great kunai flying before an hourglass

}  // namespace dash::game::art
