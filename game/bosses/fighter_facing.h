#pragma once

namespace dash::game {

class DirectionControl;

// The fighter's facing control, which a boss turns toward itself when it stops before the fighter
// (found through the throw or the strike singleton, whichever the scene has).
DirectionControl* FighterDirectionControl();

}  // namespace dash::game
