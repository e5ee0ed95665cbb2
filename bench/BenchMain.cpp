// The main of the benchmark programs without ratios: the usual command line, and
// the process-wide reset once the runs are over.
#include <benchmark/benchmark.h>

#include "BenchRatios.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  Nuvero::Bench::FinishRuns();
  return 0;
}
