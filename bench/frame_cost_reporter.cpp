#include "bench/frame_cost_reporter.h"

#include <cstdio>

namespace dash::bench {

void FrameCostReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& r : runs) {
    if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
    nsPerIteration_[r.benchmark_name()] = r.GetAdjustedRealTime() *
                                          benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                          benchmark::GetTimeUnitMultiplier(r.time_unit);
  }
  ConsoleReporter::ReportRuns(runs);
}

void FrameCostReporter::Finalize() {
  ConsoleReporter::Finalize();
  constexpr double kBudgetNs = 1e9 / 60.0;
  bool header = false;
  for (const auto& [name, ns] : nsPerIteration_) {
    size_t slash = name.find('/');
    if (slash == std::string::npos) continue;
    std::string raw = name.substr(0, slash) + "Raw" + name.substr(slash);
    auto it = nsPerIteration_.find(raw);
    if (!header) {
      std::printf("\n%-34s %12s %12s %8s %10s\n", "frame", "runtime us", "raw us", "ratio",
                  "budget %");
      header = true;
    }
    if (it == nsPerIteration_.end()) {
      if (name.find("Raw/") == std::string::npos) {
        std::printf("%-34s %12.2f %12s %8s %9.3f%%\n", name.c_str(), ns / 1e3, "-", "-",
                    100 * ns / kBudgetNs);
      }
      continue;
    }
    std::printf("%-34s %12.2f %12.2f %7.2fx %9.3f%%\n", name.c_str(), ns / 1e3, it->second / 1e3,
                ns / it->second, 100 * ns / kBudgetNs);
  }
}

}  // namespace dash::bench
