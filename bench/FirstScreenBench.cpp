// Frames of the client's first two screens, ticked and painted on a headless
// 1280 x 720 host, next to the least such a frame costs the raw library: one
// full-screen copy into the same kind of software target.
//
// The first screen (the login background, the greeting, the version and
// download texts) is measured while its game-data load is still running, as a
// player sees it while the data and the version check come in: nothing hands
// over to the login screen and no loading thread touches files during the
// measured frames. The login screen that follows is measured on its own, once
// the start-up's threads have finished.
//
// A still frame on the headless target draws only what changed since the last
// one: each screen's counters say what share of its measured frames drew
// anything ("redrawn"), drew everything ("whole") and how many pixels a drawn
// region held on average ("regionPixels"). Besides the blended copy, their
// baseline is one memcpy of the whole target.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchRatios.h"
#include "ScreenBaselines.h"
#include "StartUpWait.h"
#include "app/Main.h"
#include "core/BackgroundThread.h"
#include "core/GamePaths.h"
#include "core/MainThread.h"
#include "data/DataCenter.h"
#include "platform/HeadlessHost.h"
#include "platform/RetainedRenderer.h"
#include "render/GameFont.h"
#include "screens/CheckVersionScreen.h"
#include "screens/LoginPCScreen.h"

namespace {

using ::Main;
using Nuvero::Engine::Platform::BackgroundThread;
using Nuvero::Engine::Platform::HeadlessHost;
using Nuvero::Engine::Platform::MainThread;
using Nuvero::Game::CheckVersionScreen;
using Nuvero::Game::DataCenter;
using Nuvero::Game::GameFont;
using Nuvero::Game::GamePaths;
using Nuvero::Game::LoginPCScreen;

constexpr int W = 1280, H = 720;
// Frames given to the background, the greeting and the fonts to come up.
constexpr int WarmUpFrames = 120;

template <typename Screen>
bool Showing() {
  return dynamic_cast<Screen*>(DataCenter::GetInstance().currentScreen.get()) != nullptr;
}

// A client started on a fresh data folder, ended and removed with the object.
class ClientRun {
 public:
  ClientRun()
      : data(std::filesystem::temp_directory_path() /
             ("nuvero-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++runs))) {
    GamePaths::SetRootOverride(data.string());
    GamePaths::SetAssetsRootOverride(NUVERO_BENCH_ASSETS);
    host.Start(root);
  }
  ~ClientRun() {
    host.End();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
  }

  void Frame() { host.AdvanceFrame(Main::TickSeconds); }

 private:
  static inline int runs = 0;
  std::filesystem::path data;
  HeadlessHost host{W, H};
  Main root{host};
};

// Measures frames while `Screen` stays the current one.
template <typename Screen>
void MeasureSteady(benchmark::State& state, ClientRun& client) {
  if (!Showing<Screen>()) {
    state.SkipWithError("the screen to measure is not up");
    return;
  }
  using Nuvero::Engine::Platform::RetainedDamage;
  using Nuvero::Engine::Platform::RetainedRenderer;
  double frames = 0, redrawn = 0, whole = 0, regionPixels = 0;
  for (auto _ : state) {
    client.Frame();
    const RetainedDamage::Plan& drawn = RetainedRenderer::GetInstance().LastRedraw();
    frames += 1;
    redrawn += drawn.redraw != RetainedDamage::Redraw::Nothing ? 1 : 0;
    whole += drawn.redraw == RetainedDamage::Redraw::All ? 1 : 0;
    if (drawn.redraw == RetainedDamage::Redraw::Region) {
      regionPixels += static_cast<double>(drawn.region.w) * drawn.region.h;
    }
  }
  if (!Showing<Screen>()) state.SkipWithError("the screen changed during the measured frames");
  if (frames > 0) {
    state.counters["redrawn"] = redrawn / frames;
    state.counters["whole"] = whole / frames;
    state.counters["regionPixels"] = redrawn > whole ? regionPixels / (redrawn - whole) : 0;
  }
}

void BM_FirstScreenFrame(benchmark::State& state) {
  // The load's first step only (the fonts get their renderers); the rest of it,
  // and so the version check and the hand-over, never comes.
  DataCenter::SetGameDataLoader([] { MainThread::Post([] { GameFont::InitRenderers(); }); });
  {
    ClientRun client;
    for (int i = 0; i < WarmUpFrames; ++i) client.Frame();
    MeasureSteady<CheckVersionScreen>(state, client);
  }
  DataCenter::SetGameDataLoader({});
}
BENCHMARK(BM_FirstScreenFrame)->Unit(benchmark::kMillisecond);

void BM_LoginScreenFrame(benchmark::State& state) {
  // The whole start-up of a new player without a data site: the game data,
  // the version check, the hand-over; the image-quality question stays open.
  ClientRun client;
  Nuvero::Bench::RunFramesUntil([&client] { client.Frame(); },
                                 [] { return Showing<LoginPCScreen>() && BackgroundThread::LiveCount() == 0; });
  for (int i = 0; i < WarmUpFrames; ++i) client.Frame();
  if (BackgroundThread::LiveCount() > 0) {
    state.SkipWithError("start-up threads still running");
    return;
  }
  MeasureSteady<LoginPCScreen>(state, client);
}
BENCHMARK(BM_LoginScreenFrame)->Unit(benchmark::kMillisecond);

void BM_FullScreenCopy(benchmark::State& state) {
  Nuvero::Bench::MeasureFullScreenBlit(state, W, H);
}
BENCHMARK(BM_FullScreenCopy)->Unit(benchmark::kMillisecond);

void BM_FullScreenMemcpy(benchmark::State& state) {
  Nuvero::Bench::MeasureFullScreenMemcpy(state, W, H);
}
BENCHMARK(BM_FullScreenMemcpy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return Nuvero::Bench::RunWithRatios(
      argc, argv,
      {{"first-screen frame vs one full-screen copy", "BM_FirstScreenFrame", "BM_FullScreenCopy"},
       {"login-screen frame vs one full-screen copy", "BM_LoginScreenFrame", "BM_FullScreenCopy"},
       {"login-screen frame vs one memcpy (goal <= 1)", "BM_LoginScreenFrame", "BM_FullScreenMemcpy"}});
}
