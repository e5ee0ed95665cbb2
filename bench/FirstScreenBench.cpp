// One frame of the client's first screen (the login background and the
// greeting), ticked and painted on a headless 1280 x 720 host, next to the
// least such a frame costs the raw library: one full-screen copy into the same
// kind of software target.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "app/Main.h"
#include "core/GamePaths.h"
#include "platform/HeadlessHost.h"
#include "platform/OffscreenRenderer.h"

namespace {

using ::Main;
using Nuvero::Engine::Platform::HeadlessHost;
using Nuvero::Engine::Platform::OffscreenRenderer;
using Nuvero::Game::GamePaths;

constexpr int W = 1280, H = 720;

void BM_FirstScreenFrame(benchmark::State& state) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("nuvero-bench-" + std::to_string(::getpid()));
  GamePaths::SetRootOverride(data.string());
  GamePaths::SetAssetsRootOverride(NUVERO_BENCH_ASSETS);
  {
    HeadlessHost host(W, H);
    Main root(host);
    host.Start(root);
    // The background and the greeting are loaded and moving.
    for (int i = 0; i < 120; ++i) host.AdvanceFrame(Main::TickSeconds);
    for (auto _ : state) host.AdvanceFrame(Main::TickSeconds);
    host.End();
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}
BENCHMARK(BM_FirstScreenFrame)->Unit(benchmark::kMillisecond);

void BM_FullScreenCopy(benchmark::State& state) {
  OffscreenRenderer target(W, H);
  SDL_Renderer* renderer = target.Renderer();
  std::vector<uint8_t> pixels(static_cast<size_t>(W) * H * 4);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 31 >> 4);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, W, H);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), W * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyTexture(texture);
}
BENCHMARK(BM_FullScreenCopy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return Nuvero::Bench::RunWithRatios(
      argc, argv,
      {{"first-screen frame vs one full-screen copy", "BM_FirstScreenFrame", "BM_FullScreenCopy"}});
}
