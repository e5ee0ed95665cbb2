// One tick of the game screen's world on the shared busy scene (WorldScene.h).
// There is no library doing the same work, so the figure is CPU time on this
// scene; the goal is at most 1 ms per tick (Release), half the 2 ms busy frame.
#include <benchmark/benchmark.h>

#include "WorldScene.h"
#include "core/MainThread.h"
#include "game/GameScreen.h"

using namespace Nuvero::Game;

namespace {

void BM_WorldTick(benchmark::State& state) {
  Nuvero::Engine::Platform::MainThread::InitializeOnLoad();
  const auto screen = GameScreen::GetInstance();
  // The library calls this function several times while it picks the iteration
  // count: the scene is built once, not once per call.
  static const bool built = (Nuvero::Bench::BuildWorldScene(*screen), true);
  benchmark::DoNotOptimize(built);
  for (auto _ : state) {
    Nuvero::Bench::KeepWalking(*screen);
    screen->Update();
    benchmark::DoNotOptimize(screen->drawList.data());
  }
  state.counters["drawn"] = static_cast<double>(screen->drawList.size());
  state.counters["candidates"] = static_cast<double>(screen->targetCandidates.size());
}
BENCHMARK(BM_WorldTick)->Unit(benchmark::kMicrosecond);

}  // namespace
