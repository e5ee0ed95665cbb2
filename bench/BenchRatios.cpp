#include "BenchRatios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "app/ProcessState.h"

namespace Nuvero::Bench {

namespace {

// The console output, and the CPU seconds per iteration of every run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!run.error_occurred && run.iterations > 0 && run.run_type == Run::RT_Iteration) {
        seconds[run.benchmark_name()] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::map<std::string, double> seconds;
};

}  // namespace

int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  FinishRuns();
  bool header = false;
  for (const Ratio& r : ratios) {
    auto measured = reporter.seconds.find(r.measured);
    auto baseline = reporter.seconds.find(r.baseline);
    if (measured == reporter.seconds.end() || baseline == reporter.seconds.end() || baseline->second <= 0) {
      continue;
    }
    if (!header) {
      std::printf("\nRatios of CPU time per iteration (measured / baseline):\n");
      header = true;
    }
    std::printf("  %-48s %6.2f  (%s / %s)\n", r.label.c_str(), measured->second / baseline->second,
                r.measured.c_str(), r.baseline.c_str());
  }
  return 0;
}

void FinishRuns() {
  benchmark::Shutdown();
  Game::ProcessState::Reset();
}

}  // namespace Nuvero::Bench
