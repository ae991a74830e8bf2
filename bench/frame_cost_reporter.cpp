/*
 * Collects timings by benchmark name as runs are reported, and compares them once at the end.
 * ReportRuns fills two maps, one per iteration and one per frame, before handing the runs to the
 * console table. Finalize reads both maps, so the summaries can pair benchmarks whatever order
 * they ran in.
 */
#include "bench/frame_cost_reporter.h"

#include <cstdio>

namespace dash::bench {

void FrameCostReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& r : runs) {
    // Aggregates and failed runs would overwrite a real timing, since the maps keep one value per
    // name.
    if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
    // The adjusted time is in the run's own unit: 250 us becomes 250 * 1e9 / 1e6 = 250000 ns.
    nsPerIteration_[r.benchmark_name()] = r.GetAdjustedRealTime() *
                                          benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                          benchmark::GetTimeUnitMultiplier(r.time_unit);
    // A benchmark either measures its frames itself or says how many one iteration plays.
    if (auto it = r.counters.find("us_per_frame"); it != r.counters.end()) {
      usPerFrame_[r.benchmark_name()] = it->second.value;
    } else if (auto frames = r.counters.find("frames_per_iteration");
               frames != r.counters.end() && frames->second.value > 0) {
      usPerFrame_[r.benchmark_name()] =
          nsPerIteration_[r.benchmark_name()] / 1e3 / frames->second.value;
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

void FrameCostReporter::PrintPairs(const char* title, const std::string& family,
                                   const std::string& floorFamily, const char* floorColumn) const {
  bool header = false;
  for (const auto& [name, ns] : nsPerIteration_) {
    // The slash keeps "BM_RuntimeFrameRaw/10" out of the "BM_RuntimeFrame" family.
    if (name.rfind(family + "/", 0) != 0) continue;
    auto floor = nsPerIteration_.find(floorFamily + name.substr(family.size()));
    if (floor == nsPerIteration_.end()) continue;
    if (!header) {
      std::printf("\n%-34s %12s %12s %8s\n", title, "us", floorColumn, "ratio");
      header = true;
    }
    std::printf("%-34s %12.2f %12.2f %7.2fx\n", name.c_str(), ns / 1e3, floor->second / 1e3,
                ns / floor->second);
  }
}

void FrameCostReporter::Finalize() {
  ConsoleReporter::Finalize();
  PrintPairs("runtime frame against raw Box2D", "BM_RuntimeFrame", "BM_RuntimeFrameRaw", "raw us");
  PrintPairs("drawn frame against one copy", "BM_DrawnFrame", "BM_FullScreenCopy", "copy us");

  // About 16667 us, so a 500 us frame takes 3% of it.
  constexpr double kBudgetUs = 1e6 / 60.0;
  if (usPerFrame_.empty()) return;
  std::printf("\n%-34s %12s %10s\n", "one frame", "us", "budget %");
  for (const auto& [name, us] : usPerFrame_) {
    std::printf("%-34s %12.2f %9.3f%%\n", name.c_str(), us, 100 * us / kBudgetUs);
  }
}

}  // namespace dash::bench
