#pragma once

#include "engine/view/sprite.h"

namespace dash::game::art {

// Button glyphs of the wood techniques, in the look of the other technique glyphs.
Sprite WoodSpikesIcon();    // three stakes bursting out of the ground, leaning forward
Sprite WoodPillarsIcon();   // two great trunks with splintered tops
Sprite WoodDomeIcon();      // roots arching over a small figure from both sides
Sprite BlossomTreeIcon();   // a young tree in blossom with a plus of healing
Sprite HealingRootsIcon();  // roots rising round a ring of light, leaves falling

}  // namespace dash::game::art
