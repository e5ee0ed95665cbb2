// The ranking tables' fill batch: a 40-row table of cards and badges redrawn every frame. At rest
// the rectangles are compared and nothing is rebuilt or allocated; with one row changing every
// frame the batch rebuilds its mesh once a frame, timed next to writing the same vertices
// straight into a mesh.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "BenchRatios.h"
#include "CountingAllocator.h"
#include "features/events/TableShapes.h"
#include "features/events/views/UguiRankingFillBatch.h"
#include "platform/RetainedElements.h"
#include "platform/RetainedNode.h"

namespace {

using Nuvero::Engine::Platform::RetainedMeshData;
using Nuvero::Engine::Platform::RetainedNode;
using Nuvero::Engine::Platform::RetainedVertex;
using Nuvero::Game::UguiRankingFillBatch;
using Nuvero::Game::Tabs::TableShapes;

constexpr int32_t Rows = 40;
constexpr int32_t RowPitch = 32;
constexpr int32_t RowWidth = 310;

// One frame of the table: every row's card and badge, row `selected` highlighted.
void DrawTable(UguiRankingFillBatch& batch, int32_t selected) {
  batch.Begin();
  for (int32_t i = 0; i < Rows; ++i) {
    TableShapes::Card(batch, 0, i * RowPitch, RowWidth, RowPitch - 2, i == selected);
    TableShapes::Badge(batch, 5, i * RowPitch + 5, 26, 20, i + 1);
  }
  batch.End();
}

struct Table {
  std::shared_ptr<RetainedNode> root = RetainedNode::Create("root", nullptr);
  UguiRankingFillBatch* batch = UguiRankingFillBatch::Create(root.get(), "shapes");
};

void BM_SteadyTable(benchmark::State& state) {
  Table table;
  DrawTable(*table.batch, -1);
  benchmark::DoNotOptimize(table.batch->Mesh().vertices.size());
  const int32_t appliesBefore = table.batch->Applies();
  uint64_t counted = 0;
  for (auto _ : state) {
    const uint64_t before = Nuvero::Bench::allocations.load();
    for (int frame = 0; frame < 600; ++frame) {
      DrawTable(*table.batch, -1);
      benchmark::DoNotOptimize(table.batch->Mesh().vertices.size());
    }
    counted += Nuvero::Bench::allocations.load() - before;
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["allocations"] = static_cast<double>(counted) / n;
  state.counters["rebuilds"] = static_cast<double>(table.batch->Applies() - appliesBefore) / n;
}
BENCHMARK(BM_SteadyTable)->Unit(benchmark::kMillisecond);

// One row's selection moves every frame: one rebuild of the whole mesh per frame.
void BM_OneChangedRowPerFrame(benchmark::State& state) {
  Table table;
  int32_t frame = 0;
  DrawTable(*table.batch, frame);
  const int32_t appliesBefore = table.batch->Applies();
  for (auto _ : state) {
    DrawTable(*table.batch, ++frame % Rows);
    benchmark::DoNotOptimize(table.batch->Mesh().vertices.size());
  }
  state.counters["rebuildsPerFrame"] =
      static_cast<double>(table.batch->Applies() - appliesBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OneChangedRowPerFrame);

// The same vertices written straight into a mesh, with no comparison and no element.
void BM_VerticesStraight(benchmark::State& state) {
  Table table;
  DrawTable(*table.batch, 0);
  const auto quads = table.batch->Applied();
  RetainedMeshData mesh;
  mesh.vertices.reserve(quads.size() * 6);
  for (auto _ : state) {
    mesh.Clear();
    for (const auto& q : quads) {
      const auto l = static_cast<float>(q.Left);
      const auto t = static_cast<float>(-q.Top);
      const auto w = static_cast<float>(q.Width);
      const auto h = static_cast<float>(q.Height);
      const RetainedVertex a{{l, t - h}, q.Color, {0, 0}};
      const RetainedVertex b{{l, t}, q.Color, {0, 1}};
      const RetainedVertex c{{l + w, t}, q.Color, {1, 1}};
      const RetainedVertex d{{l + w, t - h}, q.Color, {1, 0}};
      mesh.vertices.insert(mesh.vertices.end(), {a, b, c, c, d, a});
    }
    benchmark::DoNotOptimize(mesh.vertices.data());
  }
}
BENCHMARK(BM_VerticesStraight);

}  // namespace

int main(int argc, char** argv) {
  const int result = Nuvero::Bench::RunWithRatios(argc, argv,
                                                  {{"rebuilt table frame vs writing its vertices straight",
                                                    "BM_OneChangedRowPerFrame", "BM_VerticesStraight"}});
  return result;
}
