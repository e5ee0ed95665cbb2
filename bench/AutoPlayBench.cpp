// One auto-training turn of the game screen on a view of 200 monsters, 30 other players and 50
// ground items: the pick-up in passing, the hostile-player look-up, the boss searches, the scores
// of every monster and the target kept. Its heap allocations per warm turn are reported as
// "allocations" (the goal is zero); its time as a ratio to one plain pass that computes the same
// 280 distances and sorts them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "BenchRatios.h"
#include "CountingAllocator.h"
#include "WorldScene.h"
#include "core/MainThread.h"
#include "core/Utils.h"
#include "data/Skill.h"
#include "game/GameScreen.h"
#include "screens/SettingsTab.h"
#include "world/Character.h"
#include "world/ItemMap.h"
#include "world/Mob.h"

using Nuvero::Bench::allocations;

namespace {

using namespace Nuvero::Game;

GameScreen& Scene() {
  static GameScreen* screen = [] {
    Nuvero::Engine::Platform::MainThread::InitializeOnLoad();
    const auto built = GameScreen::GetInstance();
    Nuvero::Bench::BuildViewScene(*built, 30, 200);
    const auto settings = SettingsTab::GetInstance();
    settings->autoTrain = true;
    settings->autoTrainMapId = -1;
    settings->autoSettings[17] = 0;
    // Without a selected skill the chosen monster is held: the turn is the choice alone.
    Character::GetInstance()->selectedSkill.reset();
    return built.get();
  }();
  return *screen;
}

void BM_AutoPlayTurn(benchmark::State& state) {
  GameScreen& screen = Scene();
  // The first turn tries the items in passing and sizes the buffers.
  screen.UpdateAutoPlay();
  uint64_t counted = 0;
  int64_t turns = 0;
  for (auto _ : state) {
    const uint64_t before = allocations.load();
    screen.UpdateAutoPlay();
    counted += allocations.load() - before;
    ++turns;
    benchmark::DoNotOptimize(screen.selectedTarget.get());
  }
  state.counters["allocations"] = turns > 0 ? static_cast<double>(counted) / static_cast<double>(turns) : 0.0;
  state.counters["monsters"] = static_cast<double>(screen.vMob.size());
  state.counters["players"] = static_cast<double>(screen.vChar.size());
  state.counters["items"] = static_cast<double>(screen.vItemMap.size());
}
BENCHMARK(BM_AutoPlayTurn)->Unit(benchmark::kMicrosecond);

void BM_PlainDistanceSort(benchmark::State& state) {
  GameScreen& screen = Scene();
  const auto player = Character::GetInstance();
  std::vector<const Entity*> entities;
  for (const auto& mob : screen.vMob) entities.push_back(mob.get());
  for (const auto& other : screen.vChar) entities.push_back(other.get());
  for (const auto& item : screen.vItemMap) entities.push_back(item.get());
  std::vector<int32_t> distances(entities.size());
  for (auto _ : state) {
    for (size_t i = 0; i < entities.size(); ++i) {
      distances[i] = Utils::GetRange(player->cx, player->cy, entities[i]->cx, entities[i]->cy);
    }
    std::sort(distances.begin(), distances.end());
    benchmark::DoNotOptimize(distances.data());
  }
  state.counters["distances"] = static_cast<double>(entities.size());
}
BENCHMARK(BM_PlainDistanceSort)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return Nuvero::Bench::RunWithRatios(
      argc, argv, {{"auto-play turn vs 280 distances sorted", "BM_AutoPlayTurn", "BM_PlainDistanceSort"}});
}
