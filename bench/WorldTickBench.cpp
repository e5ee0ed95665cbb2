// One tick of the game screen's world on the shared busy scene (WorldScene.h).
// There is no library doing the same work, so the figure is CPU time on this
// scene; the goal is at most 1 ms per tick (Release), half the 2 ms busy frame.
#include <benchmark/benchmark.h>

#include "WorldScene.h"
#include "core/MainThread.h"
#include "data/DataCenter.h"
#include "data/MobTemplate.h"
#include "data/TemplateTables.h"
#include "game/GameScreen.h"
#include "world/Mob.h"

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

// One look at the template of a monster that no table can give frames, on a table of 300 such
// templates (each with a body of its own): a tick and a paint look about five times a monster.
void BM_FramelessMobTemplate(benchmark::State& state) {
  auto& data = DataCenter::GetInstance();
  const auto kept = data.mobTemplates;
  data.mobTemplates.clear();
  for (int32_t i = 0; i < 300; ++i) {
    auto templ = std::make_shared<MobTemplate>(i);
    templ->indexData = static_cast<int16_t>(i);
    data.mobTemplates.push_back(templ);
  }
  TemplateTables::Changed();
  Mob mob;
  mob.id = 7;
  for (auto _ : state) benchmark::DoNotOptimize(mob.GetMobTemplate().get());
  data.mobTemplates = kept;
  TemplateTables::Changed();
}
BENCHMARK(BM_FramelessMobTemplate)->Unit(benchmark::kNanosecond);

}  // namespace
