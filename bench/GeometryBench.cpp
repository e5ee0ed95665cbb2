// The world geometry queries on one stated scene: a 2400 x 1200 map with 60
// closed convex obstacle polygons (59 small ones and one 600 x 400 block, plus
// the six border blocks) and 100 two-point floor segments. There is no library
// doing the same work, so the figures are CPU times on this scene.
//   IsBlocked          1024 points spread over the map
//   FindGroundBelow    1024 points spread over the map
//   FindFreePoint      the worst start: the middle of the big block (200 rings)
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "world/BlockMap.h"
#include "world/PathChains.h"
#include "world/XYBlockMap.h"

using namespace Nuvero::Game;

namespace {

constexpr int32_t kWidth = 2400;
constexpr int32_t kHeight = 1200;

std::shared_ptr<BlockMap> Hexagon(int32_t x, int32_t y, int32_t r) {
  // Wound so that the inside gives non-positive cross products (clockwise on screen).
  return std::make_shared<BlockMap>(BlockMap::Points{
      XYEntity::Create(x - r, y), XYEntity::Create(x - r / 2, y - r), XYEntity::Create(x + r / 2, y - r),
      XYEntity::Create(x + r, y), XYEntity::Create(x + r / 2, y + r), XYEntity::Create(x - r / 2, y + r),
      XYEntity::Create(x - r, y)});
}

struct Scene {
  XYBlockMap obstacles;
  XYBlockMap::BlockArray floors;
  std::vector<std::pair<int32_t, int32_t>> queries;
  int32_t bigX = 0, bigY = 0;

  Scene() {
    auto blocks = std::make_shared<XYBlockMap::BlockArray>();
    for (int32_t i = 0; i < 59; ++i) {
      blocks->push_back(Hexagon(100 + (i % 10) * 220, 150 + (i / 10) * 170, 30 + (i * 7) % 40));
    }
    bigX = 1500;
    bigY = 700;
    blocks->push_back(PathChains::CreateBlockMap(bigX - 300, bigY - 200, bigX + 300, bigY + 200));
    for (auto& border : PathChains::CreateBorderBlocks(kWidth, kHeight)) blocks->push_back(border);
    obstacles = XYBlockMap(blocks);
    for (int32_t i = 0; i < 100; ++i) {
      const int32_t x = (i * 97) % (kWidth - 300), y = 100 + (i * 53) % (kHeight - 200);
      floors.push_back(std::make_shared<BlockMap>(
          BlockMap::Points{XYEntity::Create(x, y), XYEntity::Create(x + 250, y + (i % 5) * 10)}));
    }
    for (int32_t i = 0; i < 1024; ++i) queries.emplace_back((i * 389) % kWidth, (i * 211) % kHeight);
  }
};

const Scene& TheScene() {
  static const Scene scene;
  return scene;
}

void BM_IsBlocked(benchmark::State& state) {
  const Scene& scene = TheScene();
  for (auto _ : state) {
    int32_t blocked = 0;
    for (const auto& [x, y] : scene.queries) blocked += scene.obstacles.IsBlocked(x, y);
    benchmark::DoNotOptimize(blocked);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.queries.size()));
}
BENCHMARK(BM_IsBlocked);

void BM_FindGroundBelow(benchmark::State& state) {
  const Scene& scene = TheScene();
  for (auto _ : state) {
    for (const auto& [x, y] : scene.queries) {
      benchmark::DoNotOptimize(scene.obstacles.FindGroundBelow(x, y, kHeight, scene.floors));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.queries.size()));
}
BENCHMARK(BM_FindGroundBelow);

void BM_FindFreePointWorst(benchmark::State& state) {
  const Scene& scene = TheScene();
  for (auto _ : state) benchmark::DoNotOptimize(scene.obstacles.FindFreePoint(scene.bigX, scene.bigY));
}
BENCHMARK(BM_FindFreePointWorst);

}  // namespace
