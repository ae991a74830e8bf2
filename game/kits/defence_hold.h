#pragma once

namespace dash::game {

// What a parry or a dissolve does to the rest of the fighter while it plays: no technique can start
// (the one-technique lock is claimed), no strike, no throw. Release gives them back.
void HoldFighterForDefence();
void ReleaseFighterAfterDefence();

}  // namespace dash::game
