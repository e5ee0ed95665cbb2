#pragma once

#include <memory>

#include <string>

#include "platform/Host.h"

struct SDL_Window;

namespace Nuvero::Engine::Platform {

// A real window (resizable, 1280 x 720 unless told otherwise) on the real clock.
// SDL events become the GUI event stream with the classic key numbering; focus
// changes are reported, minimising is pause and restoring is resume.
class SdlHost : public Host {
 public:
  SdlHost(int32_t width = 1280, int32_t height = 720, std::string title = "Nuvero");
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // False (logged) when no window could be made.
  bool Ok() const { return renderer_ != nullptr; }

  // Runs the root object until the window closes, the root asks to quit, or
  // `maxTicks` fixed steps ran (0: no limit); then writes a screenshot of one more
  // frame when a path is given, and ends with quit and destruction. False when
  // the screenshot failed.
  bool Run(RootObject& root, int64_t maxTicks = 0, const std::string& screenshot = "");

  int32_t ScreenWidth() const override;
  float ScreenDpi() const override;
  int32_t ScreenHeight() const override;
  void SetWindowSize(int32_t width, int32_t height, bool windowed) override;
  bool IsMouseButtonHeld(int32_t button) const override;
  std::shared_ptr<AudioDevice> AudioOutput() override;

 protected:
  SDL_Renderer* Renderer() override { return renderer_; }
  void Present() override;
  // A software renderer draws into the window's surface in main memory, which
  // keeps its pixels until the window changes (every window event counts).
  bool TargetKeepsPixels() const override;

 private:
  void PumpEvents(bool& closeRequested);
  bool SaveScreenshot(const std::string& path);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::shared_ptr<AudioDevice> audio_;
  std::string pendingScreenshot_;
  bool screenshotOk_ = false;
};

}  // namespace Nuvero::Engine::Platform
