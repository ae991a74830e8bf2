#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/runtime.h"

namespace dash::bench {

inline constexpr float kDt = 1.0f / 60.0f;

// The starter fighter's scene with an in-memory save, a fixed clock and a seeded random source,
// five frames in. `startLevel` is its first level (0: the scene's own).
std::unique_ptr<Runtime> MakeGame(std::uint64_t seed, int startLevel = 0);

// Rests the spawner and puts `count` enemies of the walking kinds on both sides of the fighter,
// 1.5 to 4 units away, then plays half a second so they have started. Only kinds that stay alive on their own join, so
// the crowd stays `count` as long as the fighter does not strike.
void AddCrowd(Runtime& rt, int count);

// Keeps the fighter from being hurt this frame (call before each frame).
void KeepFighterUnhurt();

// Enemies alive now (the object tagged "Enemy" and not dying).
int LiveEnemies(Runtime& rt);

}  // namespace dash::bench
