/*
 * Passes the arguments to RunBenchmarks and returns its result as exit code.
 */
#include "bench/benchmark_runner.h"

int main(int argc, char** argv) { return dash::bench::RunBenchmarks(argc, argv); }
