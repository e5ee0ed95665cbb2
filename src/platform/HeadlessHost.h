#pragma once

#include <memory>

#include <string>

#include "platform/AudioDevice.h"
#include "platform/Host.h"

struct SDL_Surface;

namespace Nuvero::Engine::Platform {

// A host without a window: a manual clock that the caller advances frame by
// frame, scripted input, and an offscreen RGBA surface with a software renderer
// of the screen size. Every whole-client test and `nuvero --headless` run on it.
class HeadlessHost : public Host {
 public:
  HeadlessHost(int32_t width = 1280, int32_t height = 720);
  ~HeadlessHost() override;
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  // Load and scene start of the root object.
  void Start(RootObject& root) { StartRoot(root); }
  // One frame of `seconds` of simulated time. A quit signal (SIGINT, SIGTERM) that
  // came since the last frame asks the host to quit first (QuitRequested).
  void AdvanceFrame(double seconds);
  // Frames of one fixed step each until `ticks` more fixed steps ran, or the root
  // asked to quit, or a quit signal came.
  void RunTicks(int64_t ticks);
  // Quit and destruction of the root object (once).
  void End() { EndRoot(); }

  // Scripted input, delivered with the next frame's GUI events. Pointer
  // positions are in screen pixels with the origin at the top left.
  void QueueEvent(const GuiEvent& event) { Host::QueueEvent(event); }
  void PressButton(int32_t button, Vector2 position);
  void ReleaseButton(int32_t button, Vector2 position);
  void MovePointer(Vector2 position);
  void KeyDown(int32_t keyCode, char16_t character = 0, bool control = false, bool repeat = false);
  void KeyUp(int32_t keyCode);
  // Changes the held state of a button without any event (a release outside the
  // window).
  void SetButtonHeld(int32_t button, bool held);
  // Focus and pause reports go to the root object at once.
  void SetFocus(bool hasFocus) { ReportFocus(hasFocus); }
  void SetPaused(bool paused) { ReportPause(paused); }

  int32_t ScreenWidth() const override { return width_; }
  float ScreenDpi() const override { return dpi_; }
  // The density the host reports (0: unknown, the default).
  void SetScreenDpi(float dpi) { dpi_ = dpi; }
  int32_t ScreenHeight() const override { return height_; }
  void SetWindowSize(int32_t width, int32_t height, bool windowed) override;
  bool IsMouseButtonHeld(int32_t button) const override;
  std::shared_ptr<AudioDevice> AudioOutput() override { return audio_; }
  // The null output, advanced with the simulated clock of every frame.
  NullAudioDevice& Audio() { return *audio_; }

  // Writes the last presented frame as a PNG; false (logged) on failure.
  bool SaveScreenshot(const std::string& path) const;
  // The colour of one pixel of the last presented frame as 0xAARRGGBB.
  uint32_t PixelAt(int32_t x, int32_t y) const;

 protected:
  SDL_Renderer* Renderer() override { return renderer_; }
  void Present() override;
  // The surface is ours: nothing touches its pixels between frames.
  bool TargetKeepsPixels() const override { return true; }

 private:
  float dpi_ = 0;
  void CreateTarget();
  void DestroyTarget();
  void SetPointerTopLeft(Vector2 position);
  void TakeQuitSignal();

  int32_t width_;
  int32_t height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool buttons_[3] = {false, false, false};
  std::shared_ptr<NullAudioDevice> audio_ = std::make_shared<NullAudioDevice>();
};

}  // namespace Nuvero::Engine::Platform
