// Parsing a game data file of realistic size: 1,000 items, 300 monsters, 200 maps, 500 skills.
#include <benchmark/benchmark.h>

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "gamedata/GameDataWriter.h"
#include "gamedata/SampleWorld.h"

namespace {

using Nuvero::Game::DataCenter;

void BM_ReadArrDataGame(benchmark::State& state) {
  Nuvero::Game::Localization::Caption::LoadVN();
  // The file is built once before the loop, so generating and writing the sample world is not
  // timed.
  const auto file =
      Nuvero::Tools::GameDataWriter::Write(Nuvero::Tools::SampleWorld::Generated(1000, 300, 200, 500));
  for (auto _ : state) {
    state.PauseTiming();
    // Reset, lookup and clearing run with the clock stopped, so the figure covers ReadArrDataGame
    // alone. The reference is fetched again after each reset, not kept across iterations.
    DataCenter::ResetForTests();
    DataCenter& data = DataCenter::GetInstance();
    data.dataUrl.clear();
    state.ResumeTiming();
    benchmark::DoNotOptimize(data.ReadArrDataGame(file));
  }
  // Iterations times file size lets the library report throughput in bytes per second.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
  state.counters["file_bytes"] = static_cast<double>(file.size());
  DataCenter::ResetForTests();
}
BENCHMARK(BM_ReadArrDataGame)->Unit(benchmark::kMillisecond);

}  // namespace
