#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace dash::bench {

// Prints Google Benchmark's usual table, then sets each runtime benchmark beside its raw
// counterpart: "<family>/N" is compared with "<family>Raw/N" when both ran.
class FrameCostReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::map<std::string, double> nsPerIteration_;
};

}  // namespace dash::bench
