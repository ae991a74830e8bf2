#pragma once

#include "engine/core/prefab.h"

namespace dash::game::art {

// Where the gate lands: dust rolling out along the street both ways, stone chips thrown up, a flat
// shock ring and a flash, standing on the copy's origin (put it on the ground). Plays when shown,
// on the "Effect" sorting layer; its first ParticleSystem lives longest (kGateImpactLifetime), like
// the hit bursts. Usable as the gate's `effect` object (build it as a hidden child and show it on
// impact) or copied where the gate lands.
inline constexpr float kGateImpactLifetime = 0.7f;
Prefab GateImpact();

}  // namespace dash::game::art
