#pragma once

namespace dash::bench {

// Runs the benchmarks the command line selects with the frame-cost summaries; the exit code.
int RunBenchmarks(int argc, char** argv);

}  // namespace dash::bench
