#pragma once

// What the retained-view benchmarks share: a plain screen to open a window on, a grey picture for
// the icons a scene needs, and the measure of 600 steady frames (heap allocations and writes to
// the retained layer per iteration, and the number of bound views).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "platform/RetainedNode.h"
#include "ui/MainScreen.h"
#include "views/UguiViews.h"

namespace Nuvero::Engine::Platform {
class RetainedRenderer;
}
namespace Nuvero::Game {
class GameImage;
class UiContainer;
}  // namespace Nuvero::Game

namespace Nuvero::Bench {

// A w x h picture of one grey, for the icons a scene shows.
std::shared_ptr<Game::GameImage> Picture(int w, int h);

// Whether a node named `name` is shown at or under `node` (every ancestor on the way active).
bool FindShown(const Engine::Platform::RetainedNode* node, const std::string& name);

// The fonts and picture root a view needs, and the renderer at 960 x 540.
Engine::Platform::RetainedRenderer& PrepareRenderer();

// The plain screen a benchmark's window opens on, first in its own stack; the stack is let go
// when the benchmark ends, so that the screen and its windows are freed.
struct BenchScreen {
  BenchScreen();
  ~BenchScreen();
  const std::shared_ptr<Game::MainScreen> screen = std::make_shared<Game::MainScreen>();
};

// 600 steady frames of `frame` per iteration, after `warmUpFrames` frames that bind and lay out.
template <typename Frame>
void MeasureFrames(benchmark::State& state, const Frame& frame, int warmUpFrames) {
  for (int i = 0; i < warmUpFrames; ++i) frame();
  uint64_t counted = 0;
  uint64_t writes = 0;
  for (auto _ : state) {
    const uint64_t before = allocations.load();
    const uint64_t writesBefore = Engine::Platform::RetainedNode::Writes();
    for (int i = 0; i < 600; ++i) frame();
    counted += allocations.load() - before;
    writes += Engine::Platform::RetainedNode::Writes() - writesBefore;
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["allocations"] = static_cast<double>(counted) / n;
  // Property writes given to the retained layer (the goal is zero as well).
  state.counters["layerWrites"] = static_cast<double>(writes) / n;
  state.counters["bound"] = static_cast<double>(Game::UguiViews::BoundCount());
}

// The registry's update, the late phase and the window's in-place render per
// frame; `beforeFrame` runs first in every frame (none: nothing changes).
void MeasureSteadyFrames(benchmark::State& state, Engine::Platform::RetainedRenderer& renderer,
                         Game::UiContainer& window, void (*beforeFrame)() = nullptr, int warmUpFrames = 5);

// The window on top of the bench screen with the views that `registration` registers, its
// steady frames measured, then taken off again.
void MeasureSteadyOnScreen(benchmark::State& state, Engine::Platform::RetainedRenderer& renderer,
                           const BenchScreen& bench, const std::shared_ptr<Game::UiContainer>& window,
                           void (*registration)());

}  // namespace Nuvero::Bench
