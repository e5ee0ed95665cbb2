/*
 * Runs the engine in an SDL window. Run loops over the frames: PumpEvents turns the queued SDL
 * events into GUI events, pointer positions, focus and pause reports, then RunFrame advances the
 * root object by the real time elapsed, and the loop sleeps off what is left of the frame's time.
 * A screenshot goes through the same path: its file name is stored as pending, one more frame is
 * run, and Present saves the pixels just before showing them. The renderer pointer doubles as the
 * sign that the window could be set up.
 */
#include "platform/SdlHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <thread>

#include "platform/KeyCode.h"
#include "platform/Log.h"
#include "platform/RetainedRenderer.h"
#include "platform/SdlAudioDevice.h"
#include "platform/SdlKeys.h"
#include "platform/TargetSurface.h"

namespace Nuvero::Engine::Platform {

namespace {

// SDL numbers the buttons left 1, middle 2, right 3, so middle and right change order here. SDL's
// extra buttons start at 4 and cannot clash with 0 to 2.
int32_t ButtonIndex(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return sdlButton;  // extra buttons keep a number the game ignores
  }
}

// UTF-8 text of an SDL text event to UTF-16 units; malformed bytes are skipped.
std::u16string Utf16Of(const char* text) {
  std::u16string out;
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  while (*s != 0) {
    uint32_t c = *s;
    // The lead byte's high bits tell how many continuation bytes follow: 0xE2 >> 4 is 14, so two.
    // A stray continuation byte such as 0x82 matches no pattern and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) {
      ++s;
      continue;
    }
    // Keeps the payload bits of the lead byte; the loop below appends six more per byte. E2 82 AC
    // goes 0x2, 0x82, 0x20AC.
    c = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    ++s;
    bool ok = true;
    for (int i = 0; i < extra; ++i, ++s) {
      // The offending byte is not consumed, so it is read again as a possible lead byte. The final
      // null fails this test too, which keeps a cut-off sequence from running past the end.
      if ((*s & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (*s & 0x3F);
    }
    if (!ok || c > 0x10FFFF) continue;
    // Beyond 16 bits a character takes a surrogate pair: 0x1F600 leaves 0xF600, whose upper ten
    // bits give 0xD83D and lower ten 0xDE00.
    if (c >= 0x10000) {
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

void SetModifiers(GuiEvent& e, uint16_t mod) {
  e.shift = (mod & KMOD_SHIFT) != 0;
  e.control = (mod & KMOD_CTRL) != 0;
  e.alt = (mod & KMOD_ALT) != 0;
  e.command = (mod & KMOD_GUI) != 0;
}

}  // namespace

// Failures are logged and not thrown; they leave renderer_ null, which the caller sees through
// Ok().
SdlHost::SdlHost(int32_t width, int32_t height, std::string title) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("SDL video: ") + SDL_GetError());
    return;
  }
  window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width),
                       std::max(1, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    Log::Error(std::string("SDL window: ") + SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) Log::Error(std::string("SDL renderer: ") + SDL_GetError());
  SDL_StartTextInput();
}

SdlHost::~SdlHost() {
  if (renderer_ != nullptr) {
    // Must come before SDL_DestroyRenderer, which frees the renderer's textures along with it.
    RetainedRenderer::GetInstance().ForgetRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::shared_ptr<AudioDevice> SdlHost::AudioOutput() {
  // Opened on the first call and then kept. That holds for the silent substitute too, so a failed
  // open is not tried again.
  if (audio_) return audio_;
  try {
    audio_ = SdlAudioDevice::Open();
  } catch (const std::exception& e) {
    // No sound device: the game runs silent, with the same timing.
    Log::Warning(std::string("Audio output unavailable, running silent: ") + e.what());
    audio_ = std::make_shared<NullAudioDevice>();
  }
  return audio_;
}

float SdlHost::ScreenDpi() const {
  float diagonal = 0;
  const int display = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : 0;
  // A display index below 0 is SDL's error value, replaced by the first display. The result 0
  // means that the density is unknown.
  if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &diagonal, nullptr, nullptr) != 0) return 0;
  return diagonal;
}

int32_t SdlHost::ScreenWidth() const {
  int w = 0, h = 0;
  // The output size is in pixels, which on a high-density display differs from the window's size
  // in points. Without a renderer it stays 0.
  if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int32_t SdlHost::ScreenHeight() const {
  int w = 0, h = 0;
  if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void SdlHost::SetWindowSize(int32_t width, int32_t height, bool windowed) {
  if (window_ == nullptr || width < 1 || height < 1) return;
  // A fullscreen window takes its size from the display, so fullscreen is left before the new size
  // is set. With `windowed` false the mode stays as it is.
  if (windowed) SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowSize(window_, width, height);
}

bool SdlHost::IsMouseButtonHeld(int32_t button) const {
  uint32_t state = SDL_GetMouseState(nullptr, nullptr);
  switch (button) {
    case 0:
      return (state & SDL_BUTTON_LMASK) != 0;
    case 1:
      return (state & SDL_BUTTON_RMASK) != 0;
    case 2:
      return (state & SDL_BUTTON_MMASK) != 0;
    default:
      return false;
  }
}

void SdlHost::PumpEvents(bool& closeRequested) {
  SDL_Event ev;
  while (SDL_PollEvent(&ev) != 0) {
    int w = 0, h = 0, ww = 1, wh = 1;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_GetWindowSize(window_, &ww, &wh);
    // Mouse coordinates are window points; the screen is the drawable's pixels.
    auto toPixels = [&](int x, int y) {
      // A window 800 points wide with 1600 pixels of output maps x = 100 to 200. The max keeps a
      // zero window size from dividing.
      return Vector2{static_cast<float>(x) * w / std::max(1, ww),
                     static_cast<float>(y) * h / std::max(1, wh)};
    };
    // The pointer's y counts up from the bottom row while event positions count down from the top:
    // with h = 720, y = 0 becomes 719.
    auto setPointer = [&](Vector2 p) { SetPointer(Vector2{p.x, static_cast<float>(h - 1) - p.y}); };
    switch (ev.type) {
      case SDL_QUIT:
        closeRequested = true;
        break;
      case SDL_WINDOWEVENT:
        InvalidateTarget();
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            ReportFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            ReportFocus(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            ReportPause(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            // Maximising also happens without a minimise before it, so the resume is reported only
            // when a pause is in force.
            if (Paused()) ReportPause(false);
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        Vector2 p = toPixels(ev.button.x, ev.button.y);
        setPointer(p);
        GuiEvent e =
            GuiEvent::Mouse(ev.type == SDL_MOUSEBUTTONDOWN ? GuiEventType::MouseDown : GuiEventType::MouseUp,
                            ButtonIndex(ev.button.button), p);
        SetModifiers(e, static_cast<uint16_t>(SDL_GetModState()));
        QueueEvent(e);
        break;
      }
      case SDL_MOUSEMOTION: {
        Vector2 p = toPixels(ev.motion.x, ev.motion.y);
        setPointer(p);
        uint32_t s = ev.motion.state;
        bool held = (s & (SDL_BUTTON_LMASK | SDL_BUTTON_RMASK | SDL_BUTTON_MMASK)) != 0;
        // With several buttons held, left wins over right and right over middle. The 2 also comes
        // out when none is held, but the event then gets 0.
        int32_t button = (s & SDL_BUTTON_LMASK) ? 0 : (s & SDL_BUTTON_RMASK) ? 1 : 2;
        QueueEvent(
            GuiEvent::Mouse(held ? GuiEventType::MouseDrag : GuiEventType::MouseMove, held ? button : 0, p));
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        int32_t key = ClassicKeyFromSdl(ev.key.keysym.sym);
        // A key without a classic number sends no key event; the text it types still arrives
        // through SDL_TEXTINPUT.
        if (key == KeyCode::None) break;
        GuiEvent e = GuiEvent::Key(ev.type == SDL_KEYDOWN ? GuiEventType::KeyDown : GuiEventType::KeyUp, key);
        e.isRepeat = ev.key.repeat != 0;
        SetModifiers(e, ev.key.keysym.mod);
        QueueEvent(e);
        break;
      }
      case SDL_TEXTINPUT: {
        uint16_t mod = static_cast<uint16_t>(SDL_GetModState());
        // Typed text becomes key-down events that carry a character and no key code, one per
        // UTF-16 unit, so a surrogate pair makes two.
        for (char16_t c : Utf16Of(ev.text.text)) {
          GuiEvent e = GuiEvent::Key(GuiEventType::KeyDown, KeyCode::None, c);
          SetModifiers(e, mod);
          QueueEvent(e);
        }
        break;
      }
      default:
        break;
    }
  }
}

bool SdlHost::Run(RootObject& root, int64_t maxTicks, const std::string& screenshot) {
  StartRoot(root);
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  const uint64_t started = SDL_GetPerformanceCounter();
  uint64_t last = started;
  bool closeRequested = false;
  while (!closeRequested && !QuitRequested() && (maxTicks <= 0 || FixedStepCount() < maxTicks)) {
    PumpEvents(closeRequested);
    if (closeRequested) break;
    if (Paused()) {
      // A minimised window is a paused phone app: the root object is not called.
      SDL_WaitEventTimeout(nullptr, 100);
      // Restarts the clock, so that the time spent paused does not count as the next frame's
      // elapsed time.
      last = SDL_GetPerformanceCounter();
      continue;
    }
    uint64_t now = SDL_GetPerformanceCounter();
    RunFrame(static_cast<double>(now - last) / static_cast<double>(frequency));
    last = now;
    // Pace to the target frame rate (vsync is off by the player options).
    int32_t fps = Options().targetFrameRate;
    if (fps > 0) {
      // At 60 frames a second the budget is about 16.7 ms, so a frame that took 10 ms sleeps 6.7.
      // The sleep counts in the next frame's elapsed time, as `last` holds this frame's start.
      double budget = 1.0 / fps;
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
      if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
    }
  }
  // Must come before EndRoot, since it runs one more frame of the root object.
  bool ok = screenshot.empty() || SaveScreenshot(screenshot);
  const double seconds =
      static_cast<double>(SDL_GetPerformanceCounter() - started) / static_cast<double>(frequency);
  Log::Info("Ran " + std::to_string(FrameCount()) + " frames and " + std::to_string(FixedStepCount()) +
            " ticks in " + std::to_string(seconds) + " s");
  EndRoot();
  return ok;
}

bool SdlHost::TargetKeepsPixels() const {
  return renderer_ != nullptr && IsSoftwareRenderer(renderer_);
}

void SdlHost::Present() {
  if (!pendingScreenshot_.empty()) {
    int w = ScreenWidth(), h = ScreenHeight();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // The chain stops at the first step that fails, so a null surface is never read into.
    screenshotOk_ =
        shot != nullptr &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, pendingScreenshot_.c_str()) == 0;
    if (!screenshotOk_) Log::Error("Screenshot " + pendingScreenshot_ + ": " + SDL_GetError());
    if (shot != nullptr) SDL_FreeSurface(shot);
    // Cleared after a failure as well, so a screenshot is tried on one frame only.
    pendingScreenshot_.clear();
  }
  SDL_RenderPresent(renderer_);
}

bool SdlHost::SaveScreenshot(const std::string& path) {
  // Taken from the next presented frame: the back buffer is undefined after a present.
  pendingScreenshot_ = path;
  // Reset first, so the result stays false if the frame never reaches Present.
  screenshotOk_ = false;
  RunFrame(0);
  return screenshotOk_;
}

}  // namespace Nuvero::Engine::Platform
