#pragma once

#include <string>
#include <vector>

namespace Nuvero::Bench {

// One figure printed after the runs: the CPU time per iteration of `measured`
// divided by that of `baseline` (both benchmark names as registered). Below 1
// the measured code is faster than its baseline.
struct Ratio {
  std::string label;
  std::string measured;
  std::string baseline;
};

// Runs the registered benchmarks (the usual command line) and prints each
// ratio whose two benchmarks both ran without error.
int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

// Ends a benchmark program's runs: the library's shutdown, then the process-wide reset, which
// stops and joins the client's picture threads and releases the windows, views and pictures the
// runs left in singletons while every static is still alive.
void FinishRuns();

}  // namespace Nuvero::Bench
