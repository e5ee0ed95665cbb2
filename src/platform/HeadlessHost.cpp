/*
 * Runs the host loop without a window, on time and input the caller supplies. Scripted input
 * changes the pointer and held buttons at once, while its events wait in the base queue until
 * RunFrame hands them to the root. RunFrame draws through the software renderer into surface_,
 * which the screenshot and pixel readers use between frames. Where the surface or renderer cannot
 * be made, frames still run but draw nothing.
 */
#include "platform/HeadlessHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/Log.h"
#include "platform/RetainedRenderer.h"
#include "platform/SoftwareTarget.h"
#include "platform/TargetSurface.h"

namespace Nuvero::Engine::Platform {

HeadlessHost::HeadlessHost(int32_t width, int32_t height)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
  CreateTarget();
}

HeadlessHost::~HeadlessHost() {
  DestroyTarget();
}

void HeadlessHost::CreateTarget() {
  surface_ = CreateTargetSurface(width_, height_);
  if (surface_ == nullptr) {
    Log::Error(std::string("Headless surface: ") + SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) Log::Error(std::string("Headless renderer: ") + SDL_GetError());
  AttachTargetSurface(renderer_, surface_);
}

// The renderer is forgotten and detached while its pointer is still valid; the surface goes last
// because the renderer draws into it.
void HeadlessHost::DestroyTarget() {
  if (renderer_ != nullptr) {
    RetainedRenderer::GetInstance().ForgetRenderer(renderer_);
    DetachTargetSurface(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  FreeTargetSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

void HeadlessHost::AdvanceFrame(double seconds) {
  TakeQuitSignal();
  RunFrame(seconds);
  // The audio gets the full time given, while RunFrame limits its own delta to maximumDeltaTime.
  audio_->AdvanceSeconds(seconds);
}

// Once SDL's events are started (with its audio), SIGINT and SIGTERM do not end the process: SDL's
// handlers turn them into an SDL_QUIT event, which only a window's event loop would read. A run
// without a window looks for it before each frame and ends as a closed window does.
void HeadlessHost::TakeQuitSignal() {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  SDL_PumpEvents();
  SDL_Event event;
  if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0) RequestQuit();
}

void HeadlessHost::RunTicks(int64_t ticks) {
  // Without a positive step no fixed step would be counted and the loop could not reach its
  // target. Called at step 100 with 5 ticks, it aims for 105.
  if (Options().fixedDeltaTime <= 0) return;
  const int64_t target = FixedStepCount() + ticks;
  // A paused host runs no frames; give up rather than spin.
  while (FixedStepCount() < target && !QuitRequested() && !Paused() && Root() != nullptr) {
    TakeQuitSignal();
    if (QuitRequested()) break;
    RunFrame(Options().fixedDeltaTime);
  }
}

void HeadlessHost::SetPointerTopLeft(Vector2 position) {
  // Host counts y from the bottom: with a height of 720, row 0 becomes 719 and row 719 becomes 0.
  SetPointer(Vector2{position.x, static_cast<float>(height_ - 1) - position.y});
}

void HeadlessHost::PressButton(int32_t button, Vector2 position) {
  SetPointerTopLeft(position);
  if (button >= 0 && button < 3) buttons_[button] = true;
  QueueEvent(GuiEvent::Mouse(GuiEventType::MouseDown, button, position));
}

void HeadlessHost::ReleaseButton(int32_t button, Vector2 position) {
  SetPointerTopLeft(position);
  if (button >= 0 && button < 3) buttons_[button] = false;
  QueueEvent(GuiEvent::Mouse(GuiEventType::MouseUp, button, position));
}

void HeadlessHost::MovePointer(Vector2 position) {
  SetPointerTopLeft(position);
  bool held = buttons_[0] || buttons_[1] || buttons_[2];
  // The lowest held button names the drag: with left and right down it is 0. A plain move also
  // carries 0.
  int32_t button = buttons_[0] ? 0 : buttons_[1] ? 1 : 2;
  QueueEvent(
      GuiEvent::Mouse(held ? GuiEventType::MouseDrag : GuiEventType::MouseMove, held ? button : 0, position));
}

void HeadlessHost::KeyDown(int32_t keyCode, char16_t character, bool control, bool repeat) {
  GuiEvent e = GuiEvent::Key(GuiEventType::KeyDown, keyCode, character);
  e.control = control;
  e.isRepeat = repeat;
  QueueEvent(e);
}

void HeadlessHost::KeyUp(int32_t keyCode) {
  QueueEvent(GuiEvent::Key(GuiEventType::KeyUp, keyCode));
}

void HeadlessHost::SetButtonHeld(int32_t button, bool held) {
  if (button >= 0 && button < 3) buttons_[button] = held;
}

bool HeadlessHost::IsMouseButtonHeld(int32_t button) const {
  return button >= 0 && button < 3 && buttons_[button];
}

void HeadlessHost::SetWindowSize(int32_t width, int32_t height, bool) {
  if (width < 1 || height < 1 || (width == width_ && height == height_)) return;
  // The old target goes before the size changes, as CreateTarget reads the new size. The new
  // surface holds no earlier frame, so the target is invalidated afterwards.
  DestroyTarget();
  width_ = width;
  height_ = height;
  CreateTarget();
  InvalidateTarget();
}

void HeadlessHost::Present() {
  // The software renderer draws straight into the surface.
  if (renderer_ != nullptr) SDL_RenderPresent(renderer_);
}

bool HeadlessHost::SaveScreenshot(const std::string& path) const {
  if (surface_ == nullptr) return false;
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    Log::Error("Screenshot " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

uint32_t HeadlessHost::PixelAt(int32_t x, int32_t y) const {
  if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // Steps by pitch, since a row may take more bytes than four times its width. The 0 returned
  // above is also what a transparent black pixel reads as.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  uint32_t argb = 0;  // ARGB8888: one native 32-bit word per pixel
  std::memcpy(&argb, row + x * 4, sizeof argb);
  return argb;
}

}  // namespace Nuvero::Engine::Platform
