// One whole frame of the game screen on the shared busy scene (WorldScene.h) as
// the client lays it out on a 1280 x 720 screen (480 x 270 game units, drawn at a
// view scale of 2/3), every entity in the view, bodies drawn from images: the
// tick, then the paint of the camera's view and of the HUD down to the draw
// calls, which a recording surface counts instead of rendering. A second case
// adds 500 sprite effects; a third hides the HUD (its panels still tick), so that
// the difference to the first is the HUD's share; a fourth shows the HUD through
// the retained layer instead of the immediate painting.
// There is no library doing the same work, so the figure is CPU time per frame;
// the goal is at most 2 ms (Release). The draw calls per frame are reported.
#include <benchmark/benchmark.h>

#include "WorldScene.h"
#include "app/ScaleGUI.h"
#include "core/GamePaths.h"
#include "core/MainThread.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "platform/RetainedBehaviour.h"
#include "platform/RetainedRenderer.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"
#include "views/UguiHud.h"
#include "views/UguiViews.h"

using namespace Nuvero::Game;

namespace {

void RunFrames(benchmark::State& state, int32_t effects, bool hudShown, bool retainedHud = false) {
  Nuvero::Engine::Platform::MainThread::InitializeOnLoad();
  // Names and bars are drawn in the packaged fonts.
  Nuvero::Game::GamePaths::SetAssetsRootOverride(NUVERO_BENCH_ASSETS);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  GameScreen::ResetForTests();
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  UguiViews::SetEnabled(retainedHud);
  if (retainedHud) {
    renderer.SetTargetSize(1280, 720);
    GameScreen::paintHooks.renderHud = [](GameScreen& s, Graphics& g) { return UguiHud::RenderHud(s, g); };
  }
  // The client's layout of a 1280 x 720 screen.
  ScaleGUI::UpdateScreenSize(1280, 720);
  auto& data = DataCenter::GetInstance();
  const auto screen = GameScreen::GetInstance();
  if (screen->GetTopWindow() == nullptr) screen->Init();
  Nuvero::Bench::BuildViewScene(*screen, 100, 200);
  Nuvero::Bench::AddSceneImages(*screen);
  Nuvero::Bench::AddViewEffects(*screen, effects);
  screen->SetSize(data.widthScreen, data.heightScreen);
  // The image housekeeping's first purge is behind it.
  screen->initialImagePurgeDone = true;
  // The HUD is built by the first ready tick, as on a real map.
  screen->isHudHidden = !hudShown;
  RecordingDrawTarget target(false);
  Graphics g(&target);
  const auto frame = [&] {
    screen->UpdateCamera();
    Nuvero::Bench::KeepWalking(*screen);
    screen->Update();
    g.BeginFrame({static_cast<float>(ScaleGUI::WorldWidth), static_cast<float>(ScaleGUI::WorldHeight)},
                 {0, 0}, ScaleGUI::ViewScale());
    g.Clean();
    g.ResetClip();
    if (retainedHud) {
      renderer.BeginFrame();
      UguiViews::Update();
      Nuvero::Engine::Platform::RetainedBehaviour::RunLatePhase();
    }
    UguiHud::BeginFrame();
    screen->Paint(g);
    UguiHud::EndWindows();
    g.EndFrame();
  };
  // The first frames load nothing more once the view is settled.
  for (int32_t i = 0; i < 10; ++i) frame();
  for (auto _ : state) frame();
  state.counters["drawCalls"] = static_cast<double>(target.DrawCalls());
  state.counters["drawn"] = static_cast<double>(screen->drawList.size());
  state.counters["hudControls"] = static_cast<double>(screen->controls.size());
  UguiViews::SetEnabled(true);
}

void BM_WorldFrame(benchmark::State& state) {
  RunFrames(state, 0, true);
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

void BM_WorldFrameHudHidden(benchmark::State& state) {
  RunFrames(state, 0, false);
}
BENCHMARK(BM_WorldFrameHudHidden)->Unit(benchmark::kMicrosecond);

void BM_WorldFrameWith500Effects(benchmark::State& state) {
  RunFrames(state, 500, true);
}
BENCHMARK(BM_WorldFrameWith500Effects)->Unit(benchmark::kMicrosecond);

void BM_WorldFrameRetainedHud(benchmark::State& state) {
  RunFrames(state, 0, true, true);
}
BENCHMARK(BM_WorldFrameRetainedHud)->Unit(benchmark::kMicrosecond);

}  // namespace
