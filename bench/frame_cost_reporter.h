#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace dash::bench {

// Prints Google Benchmark's usual table, then three summaries: each runtime benchmark beside its
// raw Box2D counterpart ("BM_RuntimeFrame/N" against "BM_RuntimeFrameRaw/N"), each drawn frame
// beside one full-screen texture copy in the same renderer ("BM_DrawnFrame/N" against
// "BM_FullScreenCopy/N"), and the share of the 60 Hz frame budget of every benchmark that says what
// one of its frames costs (the counter "us_per_frame") or how many frames an iteration plays
// ("frames_per_iteration").
class FrameCostReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  void PrintPairs(const char* title, const std::string& family, const std::string& floorFamily,
                  const char* floorColumn) const;

  std::map<std::string, double> nsPerIteration_;
  std::map<std::string, double> usPerFrame_;
};

}  // namespace dash::bench
