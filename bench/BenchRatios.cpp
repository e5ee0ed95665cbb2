#include "BenchRatios.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "app/ProcessState.h"

namespace Nuvero::Bench {

namespace {

// The console output, and the CPU seconds per iteration of every repetition.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations <= 0) continue;
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Iteration) {
        seconds[name].push_back(run.cpu_accumulated_time / static_cast<double>(run.iterations));
      } else if (run.aggregate_name == "median") {
        // An aggregate's accumulated time is already per iteration.
        medians[name] = run.cpu_accumulated_time;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The median repetition of one benchmark, or 0 when it did not run.
  double Median(const std::string& name) {
    if (auto m = medians.find(name); m != medians.end()) return m->second;
    auto it = seconds.find(name);
    if (it == seconds.end() || it->second.empty()) return 0;
    std::vector<double>& v = it->second;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  }

  std::map<std::string, std::vector<double>> seconds;
  std::map<std::string, double> medians;
};

bool HasFlag(int argc, char** argv, const char* flag) {
  const size_t length = std::strlen(flag);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], flag, length) == 0) return true;
  }
  return false;
}

}  // namespace

int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
  // This machine's speed drifts between runs: unless asked otherwise, every
  // benchmark runs in several repetitions shuffled among the others', so a
  // figure and its baseline see the same conditions, and each ratio is taken
  // between the medians.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=7";
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  if (!HasFlag(argc, argv, "--benchmark_repetitions")) {
    args.push_back(repetitions.data());
    if (!HasFlag(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleaving.data());
    if (!HasFlag(argc, argv, "--benchmark_report_aggregates_only")) args.push_back(aggregates.data());
  }
  args.push_back(nullptr);
  argc = static_cast<int>(args.size()) - 1;
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  FinishRuns();
  bool header = false;
  for (const Ratio& r : ratios) {
    const double measured = reporter.Median(r.measured);
    const double baseline = reporter.Median(r.baseline);
    if (measured <= 0 || baseline <= 0) continue;
    if (!header) {
      std::printf("\nRatios of CPU time per iteration, medians of the repetitions (measured / baseline):\n");
      header = true;
    }
    std::printf("  %-48s %6.2f  (%s / %s)\n", r.label.c_str(), measured / baseline,
                r.measured.c_str(), r.baseline.c_str());
  }
  return 0;
}

void FinishRuns() {
  benchmark::Shutdown();
  Game::ProcessState::Reset();
}

}  // namespace Nuvero::Bench
