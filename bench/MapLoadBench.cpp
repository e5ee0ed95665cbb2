// Loading one stated map: the generated map of the map-file writer with 2000
// path points in 15 networks of crossing lines (8 junctions each, 1200 path
// chains in all), 15 floors, walls and 150 placed objects, read from the cache
// as the game screen reads it on arrival. The goal is at most 50 ms per load
// in a Release build. The baseline is reading the same bytes from the cache
// alone, so the ratio of the two says what parsing and building add.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "core/GamePaths.h"
#include "core/MainThread.h"
#include "data/CacheStore.h"
#include "game/GameScreen.h"
#include "mapdata/MapDataWriter.h"
#include "mapdata/SampleMaps.h"
#include "platform/Log.h"

using namespace Nuvero::Game;

namespace {

constexpr int16_t kMapId = 1;
const std::string kKey = "arr_map_1";

// A cache folder of this process holding the generated map.
struct Cache {
  std::filesystem::path dir;
  Cache() {
    using Nuvero::Engine::Platform::GamePaths;
    // The storage roots belong to the main thread: this one.
    Nuvero::Engine::Platform::MainThread::InitializeOnLoad();
    dir = std::filesystem::temp_directory_path() / ("nuvero-mapload-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "assets");
    GamePaths::SetRootOverride(dir.string());
    GamePaths::SetAssetsRootOverride((dir / "assets").string());
    GamePaths::Initialize();
    CacheStore::cacheDir = "quillorbe/1/";
    CacheStore::Write(kKey, Nuvero::Tools::MapDataWriter::Write(Nuvero::Tools::SampleMaps::Generated(2000)));
  }
  ~Cache() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

const Cache& TheCache() {
  static const Cache cache;
  return cache;
}

void BM_ReadMapBytes(benchmark::State& state) {
  TheCache();
  for (auto _ : state) benchmark::DoNotOptimize(CacheStore::Read(kKey));
}
BENCHMARK(BM_ReadMapBytes)->Unit(benchmark::kMillisecond);

void BM_CreateMap(benchmark::State& state) {
  TheCache();
  // The chain cap's log line is not what is measured.
  Nuvero::Engine::Platform::Log::SetSink([](Nuvero::Engine::Platform::LogLevel, std::string_view) {});
  const auto screen = GameScreen::GetInstance();
  screen->mapID = kMapId;
  for (auto _ : state) {
    screen->CreateMap();
    benchmark::DoNotOptimize(screen->pathSegments.size());
  }
  state.counters["chains"] = static_cast<double>(screen->pathSegments.size());
  state.counters["mapObjects"] = static_cast<double>(screen->mapObjects.size());
}
BENCHMARK(BM_CreateMap)->Unit(benchmark::kMillisecond);

}  // namespace
