#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "automation/DebugCanvas.h"

namespace Nuvero::Game {

class Graphics;
class InputHandler;

// The frame driver: owns the drawing context and the input translator, runs the
// game tick and the paint pass, counts frames per second and declares the input
// entry points (game units and game key codes).
class Canvas : public Debugging::DebugCanvas {
 public:
  static constexpr int32_t PausedTickIntervalMillis = 16;
  static constexpr int32_t FramesPerSecondWindowMillis = 1000;

  // Frames painted in the last full second.
  static int32_t fps;
  // Never measured: stays 0.
  static int64_t ping;
  // Monotonic milliseconds since the type was first used.
  static int64_t FrameClockMillis();

  Canvas();
  ~Canvas() override;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // (Re)initialises size, drawing and input. Failures are logged.
  void Create();
  // Game units: the canvas pixels over the screen zoom.
  int32_t GetWidth() const;
  int32_t GetHeight() const;
  void SetZoomLevel();
  static int32_t Getfps() { return fps; }
  static int64_t Getping() { return ping; }

  // The game tick: network events first, then the counters and the screen.
  void UpdateFrame();
  // The paint pass.
  void PaintFrame();
  void CountFrame();
  void Dispose();

  // The pause path of phones: while paused a background thread ticks the game.
  void Pause();
  void Resume();
  static bool IsPaused(const Canvas& canvas) { return canvas.paused.load(std::memory_order_acquire); }
  static void TickWhilePaused(Canvas& canvas);

  virtual void Update() = 0;
  virtual void Paint(Graphics& g) = 0;
  // Drawn after the screen, within the same guarded paint.
  virtual void PaintTutorialPointer(Graphics& g) = 0;
  void OnKeyPressed(int32_t keyCode) override = 0;
  virtual void OnKeyTyped(char16_t ch) = 0;
  void OnKeyReleased(int32_t keyCode) override = 0;
  virtual void OnPointerDragged(int32_t x, int32_t y) = 0;
  void OnPointerPressed(int32_t x, int32_t y) override = 0;
  void OnPointerReleased(int32_t x, int32_t y) override = 0;

  std::unique_ptr<Graphics> graphics;
  std::unique_ptr<InputHandler> input;
  // The layout size in canvas pixels.
  int32_t width = 0;
  int32_t height = 0;
  std::atomic<bool> paused{false};
  int32_t frameCount = 0;
  int64_t fpsWindowStart = 0;
};

}  // namespace Nuvero::Game
