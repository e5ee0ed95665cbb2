// The player's in-map path search on one stated scene: a 2400 x 1200 maze of 24
// wall blocks in four rows with staggered gaps, a pillar, the six border blocks, one floor
// per row and a 40-point path chain snaking through the gaps. There is no library
// doing the same work, so the figures are CPU times on this scene.
//   RequestPath              1000 requests per iteration between spread points
//   FindWalkablePointNear    the worst start: the middle of a 600 x 1080 pillar
//                            (it may run every tick; the goal is under 0.5 ms)
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "world/BlockMap.h"
#include "world/Character.h"
#include "world/MoveSmart.h"
#include "world/PathChains.h"
#include "world/WorldState.h"
#include "world/XYBlockMap.h"

using namespace Nuvero::Game;

namespace {

constexpr int32_t kWidth = 2400;
constexpr int32_t kHeight = 1200;

class MazeWorld final : public WorldState {
 public:
  MazeWorld() {
    auto blocks = std::make_shared<XYBlockMap::BlockArray>();
    for (int32_t row = 0; row < 4; ++row) {
      const int32_t top = 200 + row * 250;
      for (int32_t col = 0; col < 6; ++col) {
        const int32_t left = 100 + col * 380 + (row % 2) * 120;
        const int32_t width = col == 3 && row == 1 ? 340 : 260;
        blocks->push_back(PathChains::CreateBlockMap(left, top, left + width, top + 120));
      }
      floors.push_back(std::make_shared<BlockMap>(
          BlockMap::Points{XYEntity::Create(16, top - 1), XYEntity::Create(kWidth - 16, top - 1)}));
    }
    // A pillar 600 px wide and nearly the map's height: from its middle only rings
    // past 300 px find a free point.
    blocks->push_back(PathChains::CreateBlockMap(900, 60, 1500, kHeight - 60));
    bigX = 1200;
    bigY = kHeight / 2;
    for (auto& border : PathChains::CreateBorderBlocks(kWidth, kHeight)) blocks->push_back(border);
    obstacles = XYBlockMap(blocks);
    BlockMap::Points chain;
    for (int32_t i = 0; i < 40; ++i) {
      const int32_t row = i / 10;
      const int32_t step = i % 10;
      chain.push_back(
          XYEntity::Create(row % 2 == 0 ? 60 + step * 240 : kWidth - 60 - step * 240, 150 + row * 250));
    }
    paths.push_back(std::make_shared<BlockMap>(std::move(chain)));
  }

  int32_t MapMaxX() const override { return kWidth; }
  int32_t MapMaxY() const override { return kHeight; }
  const XYBlockMap* ObstacleMap() const override { return &obstacles; }
  const std::vector<std::shared_ptr<BlockMap>>& PlatformSegments() const override { return floors; }
  bool HasSelectedTarget() const override { return false; }
  int32_t CompareMobDistance(const Mob&, const Mob&) const override { return 0; }
  const std::vector<std::shared_ptr<BlockMap>>& PathSegments() const override { return paths; }

  XYBlockMap obstacles;
  std::vector<std::shared_ptr<BlockMap>> floors;
  std::vector<std::shared_ptr<BlockMap>> paths;
  int32_t bigX = 0;
  int32_t bigY = 0;
};

MazeWorld& TheMaze() {
  static MazeWorld maze;
  WorldState::Install(&maze);
  return maze;
}

void BM_RequestPath(benchmark::State& state) {
  TheMaze();
  auto me = Character::GetInstance();
  me->speedMove = 4;
  for (auto _ : state) {
    for (int32_t i = 0; i < 1000; ++i) {
      me->SetXY(40 + (i * 389) % (kWidth - 80), 150 + (i % 4) * 250);
      MoveSmart::RequestPath(40 + (i * 211) % (kWidth - 80), 150 + ((i + 2) % 4) * 250);
      benchmark::DoNotOptimize(MoveSmart::GetPath().size());
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RequestPath)->Unit(benchmark::kMillisecond);

void BM_FindWalkablePointNearWorst(benchmark::State& state) {
  const MazeWorld& maze = TheMaze();
  auto me = Character::GetInstance();
  const auto point = XYEntity::Create(maze.bigX, maze.bigY);
  for (auto _ : state) {
    point->SetXY(maze.bigX, maze.bigY);
    benchmark::DoNotOptimize(me->FindWalkablePointNear(point, 10));
  }
}
BENCHMARK(BM_FindWalkablePointNearWorst)->Unit(benchmark::kMicrosecond);

}  // namespace
