// The one file of the retained-view benchmark program that counts allocations, and the pieces
// its scenes share.
#include "RetainedViewBenchKit.h"

#include <vector>

#include "CountingAllocator.h"
#include "core/GamePaths.h"
#include "data/DataCenter.h"
#include "platform/PlatformTexture.h"
#include "platform/RetainedBehaviour.h"
#include "platform/RetainedRenderer.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "ui/UiWindow.h"

namespace Nuvero::Bench {

using namespace Nuvero::Game;

std::shared_ptr<GameImage> Picture(int w, int h) {
  // The cast comes first so that the whole product is computed in size_t; a 24 x 24 picture takes
  // 2304 bytes. Alpha is 0xC0 like the colour bytes, so the picture is partly transparent.
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0xC0);
  return GameImage::CreateImage(
      std::make_shared<const std::vector<uint8_t>>(Engine::Platform::PlatformTexture::EncodePng(w, h, rgba)));
}

bool FindShown(const Engine::Platform::RetainedNode* node, const std::string& name) {
  // An inactive node ends the search of its whole subtree, so an active child under a hidden
  // parent does not count as shown.
  if (node == nullptr || !node->ActiveSelf()) return false;
  if (node->Name() == name) return true;
  for (const auto& child : node->Children())
    if (FindShown(child.get(), name)) return true;
  return false;
}

Engine::Platform::RetainedRenderer& PrepareRenderer() {
  Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  auto& renderer = Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  return renderer;
}

BenchScreen::BenchScreen() {
  screen->windowStack.push_back(screen);
  DataCenter::GetInstance().currentScreen = screen;
}

BenchScreen::~BenchScreen() {
  // The stack holds the screen that owns it, and this cycle would keep both alive after the last
  // outside pointer is gone.
  screen->windowStack.clear();
}

void MeasureSteadyFrames(benchmark::State& state, Engine::Platform::RetainedRenderer& renderer,
                         UiContainer& window, void (*beforeFrame)(), int warmUpFrames) {
  // Built once outside the frame, so that its construction is not counted in the frames.
  Graphics g;
  const auto frame = [&] {
    if (beforeFrame != nullptr) beforeFrame();
    renderer.BeginFrame();
    // The views are updated before the late phase and painting comes last, so it shows the state
    // both have left.
    UguiViews::Update();
    Engine::Platform::RetainedBehaviour::RunLatePhase();
    UguiViews::PaintInPlaceOf(window, g);
  };
  MeasureFrames(state, frame, warmUpFrames);
}

void MeasureSteadyOnScreen(benchmark::State& state, Engine::Platform::RetainedRenderer& renderer,
                           const BenchScreen& bench, const std::shared_ptr<Game::UiContainer>& window,
                           void (*registration)()) {
  bench.screen->windowStack.push_back(window);
  registration();
  MeasureSteadyFrames(state, renderer, *window);
  // The window must still be on top here, as pop_back takes whatever is last. The update after it
  // runs the registry once without the window.
  bench.screen->windowStack.pop_back();
  Game::UguiViews::Update();
}

}  // namespace Nuvero::Bench
