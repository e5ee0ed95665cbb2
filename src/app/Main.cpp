/*
 * Runs the client from the host's callbacks: OnLoad installs the hooks, OnStart builds the
 * services and the canvas, OnFixedStep ticks the game, OnFrame does the work of each frame, and
 * OnGuiEvent takes input and paints. One root object is active at a time and is published through
 * the statics, which is how Quit and RequestResolution reach it. Until start-up has succeeded,
 * ticks, input and painting are skipped, but modal dialogs still work so that a failure can be
 * shown. Quitting is a flag that OnFrame picks up, and the shutdown itself runs once.
 */
#include "app/Main.h"

#include "game/GameScreen.h"

#include "app/App.h"
#include "app/AppClientFlow.h"
#include "app/AppListener.h"
#include "app/ClientDialogActions.h"
#include "app/ClientSeams.h"
#include "app/DesktopLauncher.h"
#include "app/GameCanvas.h"
#include "app/InputHandler.h"
#include "app/PausedUpdateTask.h"
#include "app/PlatformDialogs.h"
#include "app/ScaleGUI.h"
#include "audio/AudioRuntime.h"
#include "audio/AudioService.h"
#include "automation/AutoPlay.h"
#include "automation/DebugBridge.h"
#include "automation/DebugBridgeRunner.h"
#include "core/AtomicFile.h"
#include "core/BuildFlags.h"
#include "core/ClientFlow.h"
#include "core/GamePaths.h"
#include "core/MainThread.h"
#include "core/ModalDialogs.h"
#include "core/Routine.h"
#include "core/SoftKeyboardInput.h"
#include "core/Utils.h"
#include "core/WebGLBridge.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "net/Session.h"
#include "net/WebGLNetworkRunner.h"
#include "platform/KeyCode.h"
#include "screens/CheckVersionScreen.h"
#include "screens/GameDataLoadTask.h"
#include "views/UguiLayout.h"
#include "views/UguiViews.h"

using namespace Nuvero::Game;
using Nuvero::Engine::Platform::AudioRuntime;
using Nuvero::Engine::Platform::AudioService;
using Nuvero::Engine::Platform::GuiEventType;
using Nuvero::Engine::Platform::MainThread;
using Nuvero::Engine::Platform::SoftKeyboardInput;
using Nuvero::Engine::Platform::WebGLBridge;
namespace KeyCode = Nuvero::Engine::Platform::KeyCode;

// Neither static owns what it points to. The host pointer is kept apart from the instance because
// it stays set for a while after OnDestroy.
Main* Main::instance = nullptr;
Main::Host* Main::instanceHost = nullptr;
bool Main::isStarted = false;
bool Main::isInBackground = false;

namespace {
std::function<void()>& StartupFault() {
  static std::function<void()> fault;
  return fault;
}

// Covers 0x7F to 0x9F as well as the range below 0x20.
bool IsControlCharacter(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}
}  // namespace

Main::Main(Host& h) : host(h) {}

Main::~Main() {
  // Withdraws the active keyboard only if it is this object's own, so destroying a second root
  // object leaves the first one's keyboard in place.
  if (softKeyboard && SoftKeyboardInput::Active() == softKeyboard.get())
    SoftKeyboardInput::SetActive(nullptr);
  if (instance == this) {
    instance = nullptr;
    Debugging::DebugBridgeRunner::SetHost(nullptr);
  }
  if (instanceHost == &host && instance == nullptr) instanceHost = nullptr;
}

void Main::SetPlatformFlagsForTests(bool android, bool ios) {
  BuildFlags::SetPlatform(android, ios);
}

void Main::SetStartupFaultForTests(std::function<void()> fault) {
  StartupFault() = std::move(fault);
}

void Main::ResetForTests() {
  // Clears the statics without shutting anything down; sessions, audio and threads are not
  // touched.
  instance = nullptr;
  instanceHost = nullptr;
  BuildFlags::Reset();
  SoftKeyboardInput::SetActive(nullptr);
  ClientFlow::Install(nullptr);
  isStarted = false;
  isInBackground = false;
  StartupFault() = nullptr;
}

SoftKeyboardInput* Main::SoftKeyboard() {
  return instance != nullptr ? instance->softKeyboard.get() : nullptr;
}

GameCanvas* Main::ActiveCanvas() {
  return AppListener::GetInstance().canvas.get();
}

InputHandler* Main::Input() const {
  GameCanvas* canvas = ActiveCanvas();
  return canvas != nullptr ? canvas->input.get() : nullptr;
}

void Main::OnLoad() {
  MainThread::InitializeOnLoad();
  ModalDialogs::ResetOnLoad();
  AudioService::ResetOnLoad();
  ClientFlow::Install(&AppClientFlow::GetInstance());
  DialogActions::Install(&ClientDialogActions::GetInstance());
  ClientSeams::Install();
}

void Main::OnStart() {
  if (instance != nullptr && instance != this) {
    // A second root object removes itself and changes nothing.
    destroyed = true;
    return;
  }
  // Published before the steps that can fail, so Quit still reaches this object after a failed
  // start.
  instance = this;
  instanceHost = &host;
  // The retained views follow the screen geometry.
  UguiLayout::source = [] {
    // ScaleGUI is read when a layout is asked for and not now: its sizes are set further down and
    // change with the window.
    const auto scale = ScaleGUI::ViewScale();
    return UguiLayout{ScaleGUI::WorldWidth,
                      ScaleGUI::WorldHeight,
                      ScaleGUI::ViewOrigin.x,
                      ScaleGUI::ViewOrigin.y,
                      scale.x,
                      scale.y,
                      ScaleGUI::LayoutVersion};
  };
  UguiLayout::versionSource = [] { return ScaleGUI::LayoutVersion; };
  ConfigurePlayer();
  ConfigureCamera();
  GamePaths::Initialize();
  // Records half-written by a client that was killed: nothing will ever finish them.
  AtomicFile::RemoveStaleTemporaries(GamePaths::LocalRoot());
  Debugging::DebugBridgeRunner::SetHost(&host);
  Debugging::DebugBridge::SetQuit([] { Nuvero::Engine::Platform::App::Quit(); });
  Debugging::DebugBridge::Start();
  audioRuntime = std::make_unique<AudioRuntime>(
      host.AudioOutput(), AudioRuntime::Clock{[this] { return static_cast<int32_t>(host.FrameCount()); },
                                              [this] { return static_cast<float>(host.TimeSinceStart()); }});
  modalDialogs = std::make_unique<ModalDialogs>(&host);
  // Captures this object, so the function may be called only while the object lives. The audio
  // clock above has the same rule.
  GameScreen::secondsSinceStart = [this] { return static_cast<float>(host.TimeSinceStart()); };
  softKeyboard = std::make_unique<SoftKeyboardInput>();
  SoftKeyboardInput::SetActive(softKeyboard.get());
  auto launcher = std::make_shared<Nuvero::Platform::Desktop::DesktopLauncher>();
  // The modal dialogs already exist here, so the handler below can show its message whichever step
  // throws.
  try {
    // Comes before ChooseLayoutSize, which reads the stored window size through CacheStore.
    CacheStore::cacheDir = std::string(CacheDirectory);
    AutoPlay::Update();
    PlatformDialogs::provider = launcher;
    AppListener::GetInstance().app = launcher;
    ChooseLayoutSize();
    ScaleGUI::UpdateScreenSize(host.ScreenWidth(), host.ScreenHeight());
    // Called inside the try, so a fault set by a test takes the same path as a real start-up
    // failure.
    if (StartupFault()) StartupFault()();
    Localization::Caption::LoadVN();
    AppListener::GetInstance().Initialize();
    // Set last: if a step above throws, the flag stays false and the game is neither ticked nor
    // painted.
    isStarted = true;
  } catch (const std::exception& e) {
    Utils::Println(e);
    launcher->ShowMessageDialog(std::u16string(StartupFailureTitle), std::u16string(StartupFailureMessage));
  }
}

void Main::ConfigurePlayer() {
  auto& o = host.Options();
  o.runInBackground = true;
  o.vSyncCount = 0;
  o.targetFrameRate = TargetFrameRate;
  o.fixedDeltaTime = TickSeconds;
  o.maximumDeltaTime = MaximumCatchUpSeconds;
  // DispatchInput handles mouse buttons and has no case for touches, so touches must arrive as
  // mouse events.
  o.simulateMouseWithTouches = true;
  if (!IsMobile()) {
    o.imeCompositionOn = true;
    return;
  }
  o.screenNeverSleeps = true;
  // On mobile the screen turns between the two landscape positions and never to portrait.
  o.autorotateToPortrait = false;
  o.autorotateToPortraitUpsideDown = false;
  o.autorotateToLandscapeLeft = true;
  o.autorotateToLandscapeRight = true;
  o.orientationAutoRotation = true;
}

void Main::ConfigureCamera() {
  auto* camera = host.RootCamera();
  if (camera == nullptr) return;
  camera->solidColorClear = true;
  camera->background = Nuvero::Engine::Platform::Color{0, 0, 0, 1};
  // Takes one layer away from this camera and leaves the other bits of the mask as they were.
  camera->cullingMask &= ~RetainedUiLayerBit;
}

void Main::ChooseLayoutSize() {
  int32_t width = host.ScreenWidth(), height = host.ScreenHeight();
  if (IsPC() && !host.IsEditor()) {
    // On a PC outside the editor the stored size decides, and it is used directly instead of being
    // read back from the host after the resize. Elsewhere the layout follows the size the host
    // reports.
    auto stored = CacheStore::ReadScreenSize();
    host.SetWindowSize(stored.x, stored.y, true);
    width = stored.x;
    height = stored.y;
  }
  ScaleGUI::SetLayoutSize(width, height);
}

void Main::OnFixedStep() {
  if (destroyed || !isStarted || quitRequested || applicationPaused) return;
  if (GameCanvas* canvas = ActiveCanvas()) canvas->UpdateFrame();
}

void Main::OnFrame() {
  if (destroyed) return;
  // Posted work and routines run before the quit check, so a quit they request takes effect in the
  // same frame.
  MainThread::ExecutePending();
  RoutineScheduler::ResumeAll();
  if (WebGLBridge::IsWebGLRuntime) WebGLNetworkRunner::EnsureCreated().PumpLazyImageQueues();
  if (quitRequested) {
    // The flag stays set, so this branch may run again in later frames; ShutdownGame then returns
    // at once and just the quit request is repeated.
    ShutdownGame();
    QuitApplication();
    return;
  }
  if (modalDialogs) modalDialogs->Update();
  if (isStarted) {
    // Updated before the input below, so pointer positions are converted with the current scale.
    ScaleGUI::UpdateScreenSize(host.ScreenWidth(), host.ScreenHeight());
    PollSoftKeyboard();
    ReleaseMouseButtonsLostOutsideWindow();
    UguiViews::Update();
  }
  if (audioRuntime) audioRuntime->Update();
}

void Main::OnGuiEvent(GuiEvent& event) {
  if (destroyed) return;
  if (isStarted && !quitRequested) {
    // An open dialog cuts the game off from input, but painting goes on. The dialogs get the event
    // last and so draw over the canvas.
    if (!ModalDialogs::IsOpen()) DispatchInput(event);
    if (event.type == GuiEventType::Repaint && !applicationPaused) {
      if (GameCanvas* canvas = ActiveCanvas()) canvas->PaintFrame();
    }
  }
  if (modalDialogs) modalDialogs->OnGuiEvent(event);
}

Main::Vector2Int Main::PointerPosition() {
  if (instanceHost == nullptr) return {};
  const auto p = instanceHost->PointerPosition();
  // The host counts y from the bottom and the canvas from the top: on a screen 720 high, 0 becomes
  // 719 and 719 becomes 0.
  const float y = static_cast<float>(instanceHost->ScreenHeight() - 1) - p.y;
  return ScaleGUI::ScreenToCanvasPixels(p.x, y);
}

bool Main::AnyMouseButtonHeld() const {
  return heldMouseButtons[0] || heldMouseButtons[1] || heldMouseButtons[2];
}

void Main::DispatchInput(GuiEvent& event) {
  InputHandler* input = Input();
  if (input == nullptr) return;
  if (event.type != GuiEventType::Layout && event.type != GuiEventType::Repaint && !event.used) {
    UguiViews::NoteInputHandled();
  }
  const int32_t b = event.button;
  // Guards the two arrays below; a button number outside them is neither pressed nor released.
  const bool tracked = b >= 0 && b < MouseButtonCount;
  switch (event.type) {
    case GuiEventType::MouseDown:
      if (!tracked || heldMouseButtons[b] || viewCapturedMouseButtons[b]) return;
      // Interactive views get the press first. A button they take is marked as captured, so its
      // release goes back to them and the game sees neither.
      if (UguiViews::PressInteractiveView()) {
        viewCapturedMouseButtons[b] = true;
        return;
      }
      heldMouseButtons[b] = true;
      input->PointerPressed(PointerPosition());
      return;
    case GuiEventType::MouseUp:
      if (tracked && viewCapturedMouseButtons[b]) {
        viewCapturedMouseButtons[b] = false;
        UguiViews::ReleaseInteractiveView();
        return;
      }
      // A release is passed on only if the game saw the press, for instance not when the button
      // went down while a dialog was open.
      if (tracked && heldMouseButtons[b]) {
        heldMouseButtons[b] = false;
        input->PointerReleased(PointerPosition());
      }
      return;
    case GuiEventType::MouseDrag:
      // Asks for any button held by the game, so a drag that began on an interactive view does not
      // reach the canvas.
      if (AnyMouseButtonHeld()) input->PointerDragged(PointerPosition());
      return;
    case GuiEventType::KeyDown:
      if (!UguiViews::IsTextInputFocused()) DispatchKeyDown(*input, event);
      return;
    case GuiEventType::KeyUp:
      // Not blocked by a focused text field, so a key pressed before the field took the focus is
      // still released. Erasing it from the set makes sure that happens once.
      if (event.keyCode != 0 && heldKeys.erase(event.keyCode) > 0) input->KeyReleased(event.keyCode);
      return;
    default:
      return;
  }
}

void Main::DispatchKeyDown(InputHandler& input, const GuiEvent& event) {
  const bool modifier = event.control || event.command;
  const int32_t key = event.keyCode;
  if (key != 0) {
    // True for the first key-down alone. Holding Backspace gives one KeyPressed, but one typed
    // character for each repeat.
    const bool first = heldKeys.insert(key).second;
    if (first) input.KeyPressed(key);
    // Deletion types on every key-down, the host's repeats included; paste only
    // on the first.
    if (key == KeyCode::Delete) input.CharacterTyped(ForwardDeleteCharacter);
    if (key == KeyCode::Backspace) input.CharacterTyped(BackspaceCharacter);
    if (key == KeyCode::V && modifier && first) input.CharacterTyped(PasteCharacter);
  }
  // With control or command held the letter is not typed, so a paste does not add a v. Control
  // characters are dropped because deletion was already typed from its key code above and would
  // count twice.
  if (event.character != 0 && !modifier && !IsControlCharacter(event.character)) {
    input.CharacterTyped(event.character);
  }
}

void Main::PollSoftKeyboard() {
  InputHandler* input = Input();
  if (input == nullptr || ModalDialogs::IsOpen() || !softKeyboard) return;
  // Return is sent as a press and a release together, bypassing heldKeys, so no key is left held.
  softKeyboard->Poll([input](char16_t c) { input->CharacterTyped(c); },
                     [input] {
                       input->KeyPressed(KeyCode::Return);
                       input->KeyReleased(KeyCode::Return);
                     });
}

void Main::ReleaseMouseButtonsLostOutsideWindow() {
  for (int32_t b = 0; b < MouseButtonCount; ++b) {
    // Asks the host for the real button state, since a button let go outside the window may never
    // produce a MouseUp. The game then gets its release at the current pointer position.
    if (host.IsMouseButtonHeld(b)) continue;
    viewCapturedMouseButtons[b] = false;
    if (!heldMouseButtons[b]) continue;
    heldMouseButtons[b] = false;
    if (InputHandler* input = Input()) input->PointerReleased(PointerPosition());
  }
}

void Main::ReleaseHeldInput() {
  InputHandler* input = Input();
  if (input != nullptr) {
    // Releases go out before the set is cleared. Without a canvas there is no one to tell, and the
    // keys are just forgotten.
    for (int32_t key : heldKeys) input->KeyReleased(key);
  }
  heldKeys.clear();
  for (int32_t b = 0; b < MouseButtonCount; ++b) {
    if (!heldMouseButtons[b]) continue;
    heldMouseButtons[b] = false;
    if (input != nullptr) input->PointerReleased(PointerPosition());
  }
}

void Main::OnFocus(bool hasFocus) {
  if (destroyed) return;
  // Key-ups may go to another window from now on, which would leave a direction key held in the
  // game.
  if (!hasFocus) ReleaseHeldInput();
}

void Main::OnPause(bool paused) {
  if (destroyed || !IsMobile()) return;
  // Recorded even before start-up has finished. The check below then ignores a repeated notice, so
  // the canvas is not paused or resumed twice in a row.
  isInBackground = paused;
  if (!isStarted || paused == applicationPaused) return;
  applicationPaused = paused;
  ReleaseHeldInput();
  if (GameCanvas* canvas = ActiveCanvas()) {
    if (paused) {
      canvas->Pause();
    } else {
      canvas->Resume();
    }
  }
}

void Main::Quit() {
  // With no root object there is no frame to pick up the flag, so the host is asked directly.
  if (instance == nullptr) {
    QuitApplication();
    return;
  }
  instance->quitRequested = true;
}

void Main::QuitApplication() {
  if (instanceHost != nullptr) instanceHost->RequestQuit();
}

bool Main::RequestResolution(int32_t width, int32_t height) {
  if (!IsPC() || width < 1 || height < 1) return false;
  // The editor's window is left alone, yet the request counts as accepted.
  if (instanceHost != nullptr && instanceHost->IsEditor()) return true;
  // May run later on the main thread, so true means accepted and not yet applied. The host is
  // checked again inside because the root object may be gone by then.
  MainThread::RunOrPost([width, height] {
    if (instanceHost != nullptr) instanceHost->SetWindowSize(width, height, true);
    ScaleGUI::SetLayoutSize(width, height);
    ScaleGUI::UpdateScreenSize(width, height);
    ScaleGUI::ConfigureWorld();
  });
  return true;
}

void Main::SetWebMuted(int32_t muted) {
  host.SetAudioPaused(muted != 0);
  host.SetMasterVolume(muted != 0 ? 0.0f : 1.0f);
}

void Main::ShutdownGame() {
  if (shutDown || !isStarted) return;
  // Set before the work, so the calls from OnQuit and OnDestroy that follow a normal quit do
  // nothing.
  shutDown = true;
  Utils::Println(std::string_view("Shutting down"));
  BuildFlags::RequestShutdown();
  if (audioRuntime) audioRuntime->StopAll();
  try {
    // A quit is a log-out: the session closes even on the game screen.
    DataCenter::GetInstance().isLoggingOut = true;
    if (Session::instance) Session::instance->Close();
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
  // The game-data load and the start-up screen's threads read the cache files and the game
  // data; they end before the process does.
  GameDataLoadTask::WaitForLoads(std::chrono::seconds(2));
  // Runs even if closing the session threw, as that error was caught above. Each of the two waits
  // is given its own two seconds.
  CheckVersionScreen::WaitForStartupTasks(std::chrono::seconds(2));
}

void Main::OnQuit() {
  if (destroyed) return;
  ShutdownGame();
}

void Main::OnDestroy() {
  if (destroyed || instance != this) return;
  ShutdownGame();
  // A paused-tick thread must not outlive the root object it ticks for.
  if (applicationPaused) {
    // Cleared before the wait, because the paused-tick thread runs until it sees this flag change.
    // Waiting first would hold up the shutdown.
    if (GameCanvas* canvas = ActiveCanvas()) canvas->paused.store(false, std::memory_order_release);
    PausedUpdateTask::WaitUntilStopped();
    applicationPaused = false;
  }
  if (softKeyboard) softKeyboard->SetVisible(false);
  if (audioRuntime) audioRuntime->Dispose();
  // The host pointer is left for the destructor to clear, so QuitApplication can still reach the
  // host in between.
  instance = nullptr;
  isStarted = false;
  destroyed = true;
}
