#pragma once

#include "engine/core/prefab.h"
#include "game/art/effects.h"

namespace dash::game::art {

// The flash where a teleporting fighter reappears: a white-violet star and ring on the body,
// sparkles, and a blink streak of light trailing back along -x (towards where it came from when
// the copy is unturned; a half-turn sends it along +x). Plays once when created, on the "Effect"
// sorting layer; its first ParticleSystem lives longest (kTeleportFlashLifetime), like the hit
// bursts. Copies stand on the fighter's feet: the flash sits `height` above the origin.
inline constexpr float kTeleportFlashLifetime = 0.42f;
Prefab TeleportFlash(float height = kBurstHeight);

}  // namespace dash::game::art
