/*
 * Declares the object that links the host to the client. The host's calls arrive through the
 * RootObject overrides, and input state, pause and shutdown flags persist in the object between
 * those calls. It also owns the audio, dialog and soft keyboard objects. Static accessors let code
 * without a Main pointer ask about start and background state, while platform queries and the
 * shutdown token are forwarded to BuildFlags, so this class holds no second copy of them.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <stop_token>
#include <string_view>

#include "core/BuildFlags.h"
#include "platform/Host.h"
#include "platform/RootObject.h"
#include "platform/Vector.h"

namespace Nuvero::Engine::Platform {
class AudioRuntime;
class SoftKeyboardInput;
}  // namespace Nuvero::Engine::Platform
namespace Nuvero::Game {
class GameCanvas;
class InputHandler;
class ModalDialogs;
}  // namespace Nuvero::Game

// The root object the host drives: start-up, the game tick on each fixed step,
// the per-frame work, input routing, pause, quit and shutdown.
class Main : public Nuvero::Engine::Platform::RootObject {
 public:
  using Host = Nuvero::Engine::Platform::Host;
  using GuiEvent = Nuvero::Engine::Platform::GuiEvent;
  using Vector2Int = Nuvero::Engine::Platform::Vector2Int;

  // One sixtieth of a second, so at TargetFrameRate one tick falls on each frame.
  // MaximumCatchUpSeconds equals six of these ticks (0.1 / 0.016666668).
  static constexpr float TickSeconds = 0.016666668f;
  static constexpr int32_t TargetFrameRate = 60;
  static constexpr float MaximumCatchUpSeconds = 0.1f;
  static constexpr std::string_view CacheDirectory = "quillorbe/1/";
  static constexpr std::u16string_view StartupFailureTitle = u"Thông Báo";
  static constexpr std::u16string_view StartupFailureMessage =
      u"Rất tiếc! Không thể khởi động trò chơi trên thiết bị này.";
  // Sizes both button arrays below, so a button number must be checked against 0 to 2 before it is
  // used as an index.
  static constexpr int32_t MouseButtonCount = 3;
  static constexpr char16_t BackspaceCharacter = 8;
  // The control code that Ctrl+V produces, V being the 22nd letter; it arrives as a character
  // rather than as a key name.
  static constexpr char16_t PasteCharacter = 22;
  static constexpr char16_t ForwardDeleteCharacter = 127;
  // The layer of the retained UI panels, kept out of the world camera.
  static constexpr uint32_t RetainedUiLayerBit = 32;

  enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer, WebGLPlayer };

  explicit Main(Host& host);
  // Must be defined where AudioRuntime, ModalDialogs and SoftKeyboardInput are complete types:
  // they are only forward declared here, and unique_ptr cannot delete an incomplete type.
  ~Main() override;
  Main(const Main&) = delete;
  Main& operator=(const Main&) = delete;

  // Host entries.
  void OnLoad() override;
  void OnStart() override;
  void OnFixedStep() override;
  void OnFrame() override;
  void OnGuiEvent(GuiEvent& event) override;
  void OnFocus(bool hasFocus) override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnDestroy() override;

  static Main* Instance() { return instance; }
  static bool IsAndroid() { return Nuvero::Game::BuildFlags::IsAndroid(); }
  static bool IsIOS() { return Nuvero::Game::BuildFlags::IsIOS(); }
  static bool IsMobile() { return Nuvero::Game::BuildFlags::IsMobile(); }
  static bool IsPC() { return Nuvero::Game::BuildFlags::IsPC(); }
  static bool IsStarted() { return isStarted; }
  static bool IsInBackground() { return isInBackground; }
  // Copies of a stop token share one stop state, so a worker may keep the returned value and still
  // see a later stop request.
  static std::stop_token ShutdownToken() { return Nuvero::Game::BuildFlags::ShutdownToken(); }
  static Nuvero::Engine::Platform::SoftKeyboardInput* SoftKeyboard();
  static Nuvero::Game::GameCanvas* ActiveCanvas();
  // Main thread only; other threads use App::Quit.
  static void Quit();
  static void QuitApplication();
  static bool RequestResolution(int32_t width, int32_t height);
  // The host's pointer in canvas pixels.
  static Vector2Int PointerPosition();
  // Fixed to Android whatever BuildFlags reports, so the test platform flags change IsAndroid and
  // IsIOS but not this answer.
  static bool CompiledFor(RuntimePlatform platform) { return platform == RuntimePlatform::Android; }

  void SetWebInputCapture(bool) {}
  void SetWebMuted(int32_t muted);

  bool IsDestroyed() const { return destroyed; }
  bool IsShutDown() const { return shutDown; }
  bool IsQuitRequested() const { return quitRequested; }
  bool IsApplicationPaused() const { return applicationPaused; }
  // Main keeps ownership; the result is null while no dialogs object exists, and must not be kept
  // beyond this object's life.
  Nuvero::Game::ModalDialogs* Dialogs() const { return modalDialogs.get(); }

  // Tests: the build is the phone build; these switch to the other branches.
  static void SetPlatformFlagsForTests(bool android, bool ios);
  // Tests: a failure inside the guarded start-up block.
  static void SetStartupFaultForTests(std::function<void()> fault);
  static void ResetForTests();

 private:
  void ConfigurePlayer();
  void ConfigureCamera();
  void ChooseLayoutSize();
  void DispatchInput(GuiEvent& event);
  void DispatchKeyDown(Nuvero::Game::InputHandler& input, const GuiEvent& event);
  void PollSoftKeyboard();
  void ReleaseMouseButtonsLostOutsideWindow();
  void ReleaseHeldInput();
  bool AnyMouseButtonHeld() const;
  void ShutdownGame();
  Nuvero::Game::InputHandler* Input() const;

  // Held by reference, so the host must outlive this object.
  Host& host;
  // A set, so repeated key-down events for one held key leave a single entry and one erase
  // releases it.
  std::set<int32_t> heldKeys;
  bool heldMouseButtons[MouseButtonCount] = {false, false, false};
  bool viewCapturedMouseButtons[MouseButtonCount] = {false, false, false};
  std::unique_ptr<Nuvero::Engine::Platform::AudioRuntime> audioRuntime;
  std::unique_ptr<Nuvero::Game::ModalDialogs> modalDialogs;
  std::unique_ptr<Nuvero::Engine::Platform::SoftKeyboardInput> softKeyboard;
  bool applicationPaused = false;
  bool quitRequested = false;
  bool shutDown = false;
  bool destroyed = false;

  static Main* instance;
  static Host* instanceHost;
  static bool isStarted;
  static bool isInBackground;
};
