// The busy world frame as a player's client draws it: the whole client on a
// headless 1280 x 720 host, at the client's own layout and zoom, on the busy map
// of WorldScene.h with every entity in the view (100 other players, 200
// monsters, 500 effects), the retained HUD and five windows open (the bag, the
// character window, the game menu and two dialogs). Each frame is one host frame:
// the tick, the retained views' update, the paint into the retained layer and
// its render into the software target.
//
// Next to it, in the same run:
//   BM_BusyFrameCpu       the same frames with the render left out: what the
//                         frame costs before its pixels;
//   BM_BusySpritesDirect  the picture copies of one busy frame, issued straight
//                         to SDL_RenderCopy as the renderer issued them;
//   BM_FullScreenMemcpyFromMemory  one memcpy of the 1280 x 720 target with neither
//                         side in the caches: the copy the frame without pixels is held
//                         to. A frame's full-screen target goes to memory on its way to
//                         the display, and on a phone its 3.7 MB are more than the caches;
//   BM_FullScreenMemcpy   the same memcpy with both sides in the caches (on a machine
//                         whose last-level cache holds them both), shown beside it;
//   BM_FullScreenBlit     one blended full-screen copy into the same target;
//   BM_GrowthCpu/N        the frame without its pixels and without windows, with N
//                         entities (an eighth players, a quarter monsters, the
//                         rest effects): "perEntity" is its CPU time per entity.
// Each frame case's "allocs" is its heap allocations per frame.
//
// With NUVERO_BENCH_SHOT=FILE.png the busy frame's picture (after the warm-up)
// is written there, to compare the pictures of two builds.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "CountingAllocator.h"
#include "ScreenBaselines.h"
#include "StartUpWait.h"
#include "WorldScene.h"
#include "app/Main.h"
#include "core/GamePaths.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "platform/HeadlessHost.h"
#include "platform/OffscreenRenderer.h"
#include "platform/RetainedRenderer.h"
#include "screens/LoginPCScreen.h"
#include "world/Character.h"

namespace {

using ::Main;
using Nuvero::Engine::Platform::HeadlessHost;
using Nuvero::Engine::Platform::OffscreenRenderer;
using Nuvero::Engine::Platform::RetainedRenderer;
using Nuvero::Game::Character;
using Nuvero::Game::DataCenter;
using Nuvero::Game::GamePaths;
using Nuvero::Game::GameScreen;
using Nuvero::Game::LoginPCScreen;

constexpr int W = 1280, H = 720;
// Frames that load the scene's pictures, bind the views and settle the camera.
constexpr int WarmUpFrames = 30;

// The headless host, its software target reachable.
class BenchHost : public HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  SDL_Renderer* Target() { return Renderer(); }
};

// One client, started once on a fresh data folder and brought to its login
// screen; each case then puts its own scene on the game screen.
class Client {
 public:
  // Never destroyed: the process-wide reset at the end of the runs releases what
  // it holds, and main removes its data folder.
  static Client& Get() {
    static Client* client = new Client;
    return *client;
  }
  static std::filesystem::path DataFolder() {
    return std::filesystem::temp_directory_path() / ("nuvero-bench-busy-" + std::to_string(::getpid()));
  }

  void Frame() { host.AdvanceFrame(Main::TickSeconds); }
  BenchHost& Host() { return host; }
  bool Ready() const { return ready; }

 private:
  Client() {
    GamePaths::SetRootOverride(DataFolder().string());
    GamePaths::SetAssetsRootOverride(NUVERO_BENCH_ASSETS);
    host.Start(root);
    auto login = [] {
      return dynamic_cast<LoginPCScreen*>(DataCenter::GetInstance().currentScreen.get()) != nullptr;
    };
    Nuvero::Bench::RunFramesUntil([this] { Frame(); }, login);
    // The start-up's last posts and pictures arrive.
    for (int i = 0; i < 120; ++i) Frame();
    ready = login();
  }

  BenchHost host{W, H};
  Main root{host};
  bool ready = false;
};

// Puts a fresh busy scene on the game screen and makes it the current screen.
bool ShowScene(benchmark::State& state, int32_t players, int32_t mobs, int32_t effects, bool windows) {
  Client& client = Client::Get();
  if (!client.Ready()) {
    state.SkipWithError("the client did not reach its login screen");
    return false;
  }
  // The same wanderings and weather in every run, so that two builds' pictures compare.
  Nuvero::Game::Utils::SeedRandom(76);
  // The reset also clears the seams that the client installed when it started (the retained
  // HUD's painter, the tick's hooks, the clock): a real run has them, so the scene keeps them.
  const auto tickHooks = GameScreen::tickHooks;
  const auto paintHooks = GameScreen::paintHooks;
  const auto secondsSinceStart = GameScreen::secondsSinceStart;
  const auto onHideLoadingBarView = GameScreen::onHideLoadingBarView;
  GameScreen::ResetForTests();
  GameScreen::tickHooks = tickHooks;
  GameScreen::paintHooks = paintHooks;
  GameScreen::secondsSinceStart = secondsSinceStart;
  GameScreen::onHideLoadingBarView = onHideLoadingBarView;
  const auto screen = GameScreen::GetInstance();
  if (screen->GetTopWindow() == nullptr) screen->Init();
  Nuvero::Bench::BuildViewScene(*screen, players, mobs);
  Nuvero::Bench::AddSceneImages(*screen);
  Nuvero::Bench::AddViewEffects(*screen, effects);
  // The image housekeeping's first purge is behind it.
  screen->initialImagePurgeDone = true;
  DataCenter::GetInstance().SetScreen(screen);
  // The HUD is built by the first ready tick.
  client.Frame();
  if (windows) {
    // Opened as the client opens them; a window replaces another of its layer, so
    // each is kept and the five are stacked in the order they came.
    std::vector<std::shared_ptr<Nuvero::Game::UiContainer>> opened;
    const auto keepTop = [&] { opened.push_back(screen->windowStack.back()); };
    screen->OpenBagWindow();
    keepTop();
    screen->OpenHudWindow(GameScreen::HudWindow::Character, {});
    keepTop();
    screen->OpenMainMenu();
    keepTop();
    screen->ShowMessageDialog(u"Chào mừng đến Làng Lá");
    keepTop();
    screen->ShowConfirmDialog(u"Bạn có muốn rời bang hội không?", 1, nullptr);
    keepTop();
    screen->windowStack.resize(1);
    for (const auto& window : opened) {
      if (window.get() != screen.get()) screen->windowStack.push_back(window);
    }
    screen->RefreshTopWindow();
  }
  for (int i = 0; i < WarmUpFrames; ++i) client.Frame();
  state.counters["windows"] = static_cast<double>(screen->windowStack.size() - 1);
  return true;
}

// Kept out of line: a profile (callgrind's --toggle-collect) can take the
// measured frames alone, without the start-up and warm-up frames.
[[gnu::noinline]] void MeasureFrames(benchmark::State& state, bool drawing) {
  Client& client = Client::Get();
  auto& renderer = RetainedRenderer::GetInstance();
  renderer.SetDrawing(drawing);
  const uint64_t allocated = Nuvero::Bench::allocations.load();
  for (auto _ : state) client.Frame();
  renderer.SetDrawing(true);
  state.counters["allocs"] = benchmark::Counter(
      static_cast<double>(Nuvero::Bench::allocations.load() - allocated), benchmark::Counter::kAvgIterations);
}

void BM_BusyFrame(benchmark::State& state) {
  if (!ShowScene(state, 100, 200, 500, true)) return;
  // The first call's picture: the library calls this function as often as its timing needs.
  static bool shotTaken = false;
  if (const char* shot = std::getenv("NUVERO_BENCH_SHOT"); shot != nullptr && !shotTaken) {
    shotTaken = Client::Get().Host().SaveScreenshot(shot);
  }
  MeasureFrames(state, true);
  state.counters["drawn"] = static_cast<double>(GameScreen::GetInstance()->drawList.size());
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

void BM_BusyFrameCpu(benchmark::State& state) {
  if (!ShowScene(state, 100, 200, 500, true)) return;
  MeasureFrames(state, false);
}
BENCHMARK(BM_BusyFrameCpu)->Unit(benchmark::kMillisecond);

void BM_BusySpritesDirect(benchmark::State& state) {
  if (!ShowScene(state, 100, 200, 500, true)) return;
  auto& renderer = RetainedRenderer::GetInstance();
  std::vector<RetainedRenderer::CopyCall> copies;
  renderer.SetCopyLog(&copies);
  Client::Get().Frame();
  renderer.SetCopyLog(nullptr);
  SDL_Renderer* target = Client::Get().Host().Target();
  for (auto _ : state) {
    for (const auto& c : copies) {
      SDL_SetTextureBlendMode(c.texture, c.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(c.texture, c.tint.r, c.tint.g, c.tint.b);
      SDL_SetTextureAlphaMod(c.texture, c.tint.a);
      const SDL_Rect source{c.sourceX, c.sourceY, c.sourceW, c.sourceH};
      const SDL_FRect dest{c.x, c.y, c.w, c.h};
      SDL_RenderCopyF(target, c.texture, &source, &dest);
    }
    SDL_RenderFlush(target);
  }
  state.counters["copies"] = static_cast<double>(copies.size());
}
BENCHMARK(BM_BusySpritesDirect)->Unit(benchmark::kMillisecond);

void BM_FullScreenMemcpy(benchmark::State& state) {
  Nuvero::Bench::MeasureFullScreenMemcpy(state, W, H);
}
BENCHMARK(BM_FullScreenMemcpy)->Unit(benchmark::kMillisecond);

void BM_FullScreenMemcpyFromMemory(benchmark::State& state) {
  Nuvero::Bench::MeasureFullScreenMemcpyFromMemory(state, W, H);
}
BENCHMARK(BM_FullScreenMemcpyFromMemory)->Unit(benchmark::kMillisecond);

void BM_FullScreenBlit(benchmark::State& state) {
  Nuvero::Bench::MeasureFullScreenBlit(state, W, H);
}
BENCHMARK(BM_FullScreenBlit)->Unit(benchmark::kMillisecond);

void BM_GrowthCpu(benchmark::State& state) {
  const auto entities = static_cast<int32_t>(state.range(0));
  const int32_t players = std::max(1, entities / 8);
  const int32_t mobs = std::max(1, entities / 4);
  if (!ShowScene(state, players, mobs, entities - players - mobs, false)) return;
  MeasureFrames(state, false);
  // Seconds of CPU per entity and frame.
  state.counters["perEntity"] = benchmark::Counter(
      entities, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GrowthCpu)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const int result = Nuvero::Bench::RunWithRatios(
      argc, argv,
      {{"busy frame vs its copies straight to SDL (goal <= 1.3)", "BM_BusyFrame", "BM_BusySpritesDirect"},
       {"busy frame vs one blended full-screen copy (goal <= 2)", "BM_BusyFrame", "BM_FullScreenBlit"},
       {"busy frame without pixels vs one memcpy from memory (goal <= 1)", "BM_BusyFrameCpu",
        "BM_FullScreenMemcpyFromMemory"},
       {"busy frame without pixels vs one memcpy in the caches", "BM_BusyFrameCpu", "BM_FullScreenMemcpy"}});
  std::error_code ignored;
  std::filesystem::remove_all(Client::DataFolder(), ignored);
  return result;
}
