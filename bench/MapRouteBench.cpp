// Routes across maps on a generated exit table of 150 maps: 15 regions of ten maps, each region a
// chain whose first map is joined to the next region's first map, and one more row between the
// heads of regions 2 and 5, so that one stretch has two ways. Six of the maps are villages with
// entry levels. Each figure is a ratio to one breadth-first pass over the same table, the least
// a route search has to do:
//   navigation start      the route from a map of the second region to the far end, shortened
//   nearest village       the village a level-45 player is sent to from there
// A dense table (every pair of 14 maps joined, the target on none of them) stops at the visit
// cap: its figure is the most one navigation start can cost.
#include <benchmark/benchmark.h>

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "BenchRatios.h"
#include "data/AnimEffectTemplate.h"
#include "data/DataCenter.h"
#include "data/EffectTemplate.h"
#include "data/ItemTemplate.h"
#include "data/MapTemplate.h"
#include "game/GameScreen.h"
#include "world/Character.h"
#include "world/NavigationTarget.h"

using namespace Nuvero::Game;

namespace {

using Rows = std::vector<std::vector<int16_t>>;

constexpr int16_t MapCount = 150;
constexpr int16_t RegionSize = 10;
constexpr int16_t StartMap = 13;
constexpr int16_t FarMap = MapCount - 1;

std::vector<int16_t> Row(int16_t a, int16_t b) {
  return {a, 1900, 300, 1950, 400, b, 50, 300, 100, 400, 0, 0, 0, 0};
}

Rows GeneratedTable() {
  Rows rows;
  for (int16_t region = 0; region < MapCount / RegionSize; ++region) {
    const auto first = static_cast<int16_t>(region * RegionSize);
    for (int16_t i = 0; i + 1 < RegionSize; ++i) rows.push_back(Row(first + i, first + i + 1));
    if (first + RegionSize < MapCount) rows.push_back(Row(first, first + RegionSize));
  }
  rows.push_back(Row(2 * RegionSize, 5 * RegionSize));
  return rows;
}

Rows DenseTable() {
  Rows rows;
  for (int16_t a = 0; a < 14; ++a) {
    for (auto b = static_cast<int16_t>(a + 1); b < 14; ++b) rows.push_back(Row(a, b));
  }
  return rows;
}

// The game data and the screen the nearest-village search reads.
void UseWorld(const Rows& rows) {
  auto& data = DataCenter::GetInstance();
  data.dataWayPoint = rows;
  data.effectTemplates = {std::make_shared<EffectTemplate>(0)};
  data.animEffectTemplates = {std::make_shared<AnimEffectTemplate>()};
  data.itemTemplates = {std::make_shared<ItemTemplate>(0)};
  data.mapTemplates.clear();
  for (int16_t id = 0; id < MapCount; ++id) {
    auto map = std::make_shared<MapTemplate>(id);
    map->maxX = 2000;
    for (const int16_t village : {59, 60, 68, 69, 85, 102}) {
      if (id == village) map->type = 2;
    }
    data.mapTemplates.push_back(map);
  }
  data.exps.assign(100, 1);
  Character::GetInstance()->exp = 45;
  GameScreen::GetInstance()->mapID = StartMap;
}

// One breadth-first pass: the fewest exits from the start to every map.
size_t BreadthFirst(const Rows& rows, int16_t from) {
  std::map<int32_t, std::vector<int32_t>> next;
  for (const auto& row : rows) {
    next[row[0]].push_back(row[5]);
    next[row[5]].push_back(row[0]);
  }
  std::map<int32_t, int32_t> counts{{from, 0}};
  std::deque<int32_t> queue{from};
  while (!queue.empty()) {
    const int32_t map = queue.front();
    queue.pop_front();
    for (const int32_t to : next[map]) {
      if (counts.emplace(to, counts[map] + 1).second) queue.push_back(to);
    }
  }
  return counts.size();
}

void BM_BreadthFirstPass(benchmark::State& state) {
  const Rows rows = GeneratedTable();
  for (auto _ : state) benchmark::DoNotOptimize(BreadthFirst(rows, StartMap));
}
BENCHMARK(BM_BreadthFirstPass)->Unit(benchmark::kMicrosecond);

void BM_NavigationStart(benchmark::State& state) {
  const Rows rows = GeneratedTable();
  size_t length = 0;
  for (auto _ : state) {
    length = GameScreen::FindMapRoute(rows, StartMap, FarMap, true).size();
    benchmark::DoNotOptimize(length);
  }
  if (length == 0) state.SkipWithError("no route on the generated table");
  state.counters["exits"] = static_cast<double>(length);
}
BENCHMARK(BM_NavigationStart)->Unit(benchmark::kMicrosecond);

void BM_NearestVillage(benchmark::State& state) {
  UseWorld(GeneratedTable());
  int32_t village = -1;
  for (auto _ : state) {
    NavigationTarget target(3, -1, -1, -1, 0, 0);
    GameScreen::AssignNearestVillageMap(target);
    village = target.mapId;
    benchmark::DoNotOptimize(village);
  }
  if (village < 0) state.SkipWithError("no village found");
  state.counters["village"] = village;
}
BENCHMARK(BM_NearestVillage)->Unit(benchmark::kMicrosecond);

void BM_DenseTableAtTheCap(benchmark::State& state) {
  const Rows rows = DenseTable();
  for (auto _ : state) benchmark::DoNotOptimize(GameScreen::FindMapRoute(rows, 0, 99, true).size());
}
BENCHMARK(BM_DenseTableAtTheCap)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return Nuvero::Bench::RunWithRatios(
      argc, argv,
      {{"navigation start vs one breadth-first pass", "BM_NavigationStart", "BM_BreadthFirstPass"},
       {"nearest village vs one breadth-first pass", "BM_NearestVillage", "BM_BreadthFirstPass"},
       {"dense table at the visit cap vs one breadth-first pass", "BM_DenseTableAtTheCap",
        "BM_BreadthFirstPass"}});
}
