#pragma once

#include <string>

#include "game/art/sweep_aura_art.h"

namespace dash {
struct AnimatorController;
class GameObject;
class Runtime;
}  // namespace dash

namespace dash::game {

// Pieces the sweep, combo and charge kits share.

// A child of the fighter that draws the kill line's look while the fighter plays a shown state
// (the caller adds its states with Show).
art::SweepAuraArt& SweepAura(Runtime& rt, GameObject& fighter,
                             const std::string& name = "SweepAura");

// The clip of a ploughing charge to a fixed end point: seal (dead to enemies), run killing along
// the line, stand up, finish. `buttonSwitches` adds the clip's freezing and freeing of buttons of
// the charge that holds the second technique's cooldown.
void AddPloughingChargeState(AnimatorController& c, const std::string& state, bool buttonSwitches);

// A killing line across the fighter, `reach` out to each side, that kills what it crosses for
// `seconds` and then hides itself; hidden until shown. The fighter's `state` draws `look` ahead
// and behind.
GameObject& BurstBothWays(Runtime& rt, GameObject& fighter, const std::string& name,
                          const std::string& state, float reach, float seconds,
                          art::SweepLook look = art::SweepLook::kSkarn);

// A dust or blast cloud on the street that hides itself when its clip ends: shown at an anchor.
GameObject& GroundCloud(Runtime& rt, const std::string& name, float scale);

}  // namespace dash::game
