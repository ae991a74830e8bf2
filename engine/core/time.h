#pragma once

#include <cstdint>

namespace dash {

// The frame clock of one runtime.
struct TimeState {
  float deltaTime = 0;           // scaled; exactly 0 while the time scale is 0
  float unscaledDeltaTime = 0;
  float timeScale = 1;           // global, never reset by the runtime (scene loads included)
  float fixedDeltaTime = 0.02f;  // the physics step
  float maximumDeltaTime = 1.0f / 3.0f;
  double time = 0;               // scaled seconds since start
  double unscaledTime = 0;
  uint64_t frameCount = 0;
  float fixedAccumulator = 0;
};

// Reads and writes the clock of the current runtime, so components read like the rest of the game:
// `transform().Translate({-speed * Time::deltaTime(), 0, 0})`.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static double time();
  static double unscaledTime();
  static uint64_t frameCount();
};

}  // namespace dash
