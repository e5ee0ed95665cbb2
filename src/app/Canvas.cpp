/*
 * Splits a frame into a tick (UpdateFrame) and a paint (PaintFrame), each catching and logging
 * standard exceptions from the screen's code. Create can run again on the same object, refreshing
 * size, fonts and world while keeping the existing Graphics and InputHandler. Pause hands the tick
 * to a worker thread on phones other than iOS ones; Resume takes it back by clearing the shared
 * flag and waiting for the worker before it touches sound.
 */
#include "app/Canvas.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/InputHandler.h"
#include "app/Main.h"
#include "app/PausedUpdateTask.h"
#include "app/ScaleGUI.h"
#include "audio/SoundManager.h"
#include "automation/DebugBridge.h"
#include "core/BackgroundThread.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "game/GameScreen.h"
#include "net/Session.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "ui/TutorialPointer.h"
#include "world/ParticleShowerEffect.h"

namespace Nuvero::Game {

int32_t Canvas::fps = 0;
int64_t Canvas::ping = 0;

int64_t Canvas::FrameClockMillis() {
  // The first call fixes the zero point, so it returns about 0. The steady clock ignores changes
  // to the system time.
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
      .count();
}

Canvas::Canvas() {
  Create();
}

Canvas::~Canvas() = default;

void Canvas::Create() {
  try {
    width = ScaleGUI::LayoutWidth < 1 ? 960 : ScaleGUI::LayoutWidth;
    height = ScaleGUI::LayoutHeight < 1 ? 540 : ScaleGUI::LayoutHeight;
    if (!graphics) graphics = std::make_unique<Graphics>();
    ScaleGUI::SelectZoomLevels(width, height);
    Graphics::CreateFont();
    ScaleGUI::ConfigureWorld();
    if (!input) input = std::make_unique<InputHandler>(this);
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

int32_t Canvas::GetWidth() const {
  if (width < 1) return 480;
  // Integer division: 960 pixels at zoom 2 give 480 units. The lower bound of 1 prevents a
  // division by zero.
  return width / std::max(1, DataCenter::GetInstance().zoomLevelScreen());
}

int32_t Canvas::GetHeight() const {
  if (height < 1) return 270;
  return height / std::max(1, DataCenter::GetInstance().zoomLevelScreen());
}

void Canvas::SetZoomLevel() {
  ScaleGUI::SelectZoomLevels(width, height);
}

void Canvas::UpdateFrame() {
  Session::DispatchPendingMessages();
  try {
    auto& data = DataCenter::GetInstance();
    ++data.animTick;
    ++data.gameTick;
    // Hidden again on each tick, so the pointer stays visible only while something keeps showing
    // it.
    if (data.tutorialPointer) data.tutorialPointer->isVisible = false;
    Update();
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

void Canvas::CountFrame() {
  ++frameCount;
  const int64_t now = FrameClockMillis();
  // The count is published as it is, not scaled to the window's real length: 60 frames over 1016
  // ms give 60.
  if (now - fpsWindowStart >= FramesPerSecondWindowMillis) {
    fps = frameCount;
    frameCount = 0;
    fpsWindowStart = now;
  }
}

void Canvas::PaintFrame() {
  CountFrame();
  if (!Graphics::IsRenderingDisabled() && graphics) {
    const auto origin = ScaleGUI::ViewOrigin;
    graphics->BeginFrame(Graphics::Vector2{static_cast<float>(ScaleGUI::WorldWidth),
                                           static_cast<float>(ScaleGUI::WorldHeight)},
                         Graphics::Vector2{static_cast<float>(origin.x), static_cast<float>(origin.y)},
                         ScaleGUI::ViewScale());
    try {
      graphics->Clean();
      graphics->ResetClip();
      Paint(*graphics);
      PaintTutorialPointer(*graphics);
    } catch (const std::exception& e) {
      Utils::Println(e);
    }
    // Outside the try block, so BeginFrame gets its matching EndFrame even when the screen's paint
    // throws a standard exception.
    graphics->EndFrame();
  }
  // Also destroys, on this thread, what the loader threads released.
  GameImage::ReleaseIdleTextures();
  Debugging::DebugBridge::AfterRender(this);
}

void Canvas::Dispose() {
  SoundManager::GetInstance().DisposeSounds();
  SoundManager::GetInstance().DisposeMusic();
}

namespace {
template <typename Fn>
void EachShowerLastToFirst(Fn fn) {
  // This is the live container, not a copy, so fn must not add or remove showers. Empty entries
  // are skipped.
  auto& showers = GameScreen::GetInstance()->particleShowers;
  for (auto it = showers.rbegin(); it != showers.rend(); ++it) {
    if (*it) fn(**it);
  }
}
}  // namespace

void Canvas::Pause() {
  auto& sound = SoundManager::GetInstance();
  sound.isPaused = true;
  sound.PauseAll();
  EachShowerLastToFirst([](ParticleShowerEffect& e) { e.StopSound(); });
  if (!Main::IsMobile()) return;
  // Set before the worker starts, so a worker that tests IsPaused does not stop at once. On iOS
  // the flag is set but no worker runs.
  paused.store(true, std::memory_order_release);
  if (!Main::IsIOS()) {
    auto task = std::make_shared<PausedUpdateTask>(this);
    Engine::Platform::BackgroundThread::StartUnnamed([task] { task->Run(); });
  }
}

void Canvas::Resume() {
  // Cleared before the wait, so that a worker polling the flag can finish.
  paused.store(false, std::memory_order_release);
  PausedUpdateTask::WaitUntilStopped();
  try {
    auto& sound = SoundManager::GetInstance();
    sound.isPaused = false;
    sound.ambientPlaying = false;
    if (GameSettings::GetInstance().ReadBoolean(1)) sound.PlayBackgroundMusic();
    EachShowerLastToFirst([](ParticleShowerEffect& e) { e.PlaySound(); });
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

void Canvas::TickWhilePaused(Canvas& canvas) {
  const int64_t t0 = FrameClockMillis();
  canvas.UpdateFrame();
  // A 5 ms tick sleeps 11 ms; a 20 ms tick would give -4, so the lower bound makes it sleep 1 ms.
  const int64_t wait = std::max<int64_t>(1, PausedTickIntervalMillis - (FrameClockMillis() - t0));
  std::this_thread::sleep_for(std::chrono::milliseconds(wait));
}

}  // namespace Nuvero::Game
