/*
 * Runs the selected benchmarks through the benchmark library, reporting with FrameCostReporter.
 */
#include "bench/benchmark_runner.h"

#include <benchmark/benchmark.h>

#include "bench/frame_cost_reporter.h"

namespace dash::bench {

int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has taken out the flags it knows, so whatever is left is an error.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FrameCostReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace dash::bench
