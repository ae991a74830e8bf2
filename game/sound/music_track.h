#pragma once

#include "game/sound/sound_shaping.h"

namespace dash::game::sound {

// The game's one music loop: 16 bars at 120 beats a minute in A minor pentatonic, a plucked
// bass, a drum pulse, a soft pad and a plucked melody with echo, folded to loop without a seam.
inline constexpr int kMusicBars = 16;
inline constexpr float kMusicBeatsPerMinute = 120.0f;
inline constexpr float kMusicBarSeconds = 4.0f * 60.0f / kMusicBeatsPerMinute;
inline constexpr float kMusicLoopSeconds = kMusicBars * kMusicBarSeconds;
inline constexpr float kMusicPeak = 0.55f;

Signal MusicLoop();

}  // namespace dash::game::sound
