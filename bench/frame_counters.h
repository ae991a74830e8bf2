#pragma once

#include <benchmark/benchmark.h>

namespace dash::bench {

// Says that one iteration plays `frames` game frames; the reporter turns that into the cost of
// one frame and its share of the frame budget. Benchmarks without it are not frames.
inline void CountFrames(benchmark::State& state, double frames) {
  state.counters["frames_per_iteration"] = frames;
}

}  // namespace dash::bench
