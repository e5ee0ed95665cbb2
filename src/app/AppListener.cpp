/*
 * Ties the application together at start-up and rebuilds its canvas on a restart. Initialize gives
 * the game screen, session and window code their hooks, handlers and views, so that those layers
 * can reach the application through function objects and installers. The canvas size then feeds
 * DataCenter's screen, both at the first start and in CreateCanvas. Progress shared with the
 * start-up screens is kept in StartupState and StartupLoadingBar, not in the listener.
 */
#include "app/AppListener.h"

#include "features/FeatureDialogViews.h"
#include "features/quests/GameMenuWindow.h"
#include "features/quests/UguiGameMenuView.h"
#include "features/crafting/views/UguiCraftingAViewsRegistration.h"
#include "features/crafting/views/UguiCraftingBViewsRegistration.h"
#include "features/items/views/UguiBaseViewsRegistration.h"
#include "features/items/views/UguiCharacterViewsRegistration.h"
#include "features/quests/NpcMenuWindow.h"
#include "features/shops/Npc9ExchangeWindow.h"
#include "features/social/views/UguiSocialViewsRegistration.h"
#include "features/events/views/UguiRankingViewsRegistration.h"
#include "features/events/views/UguiWelfareViewsRegistration.h"
#include "features/shops/views/UguiShopViewsRegistration.h"
#include "mods/views/UguiRenTrangBiView.h"
#include "mods/views/UguiTroThuView.h"

#include "core/ScrambledText.h"

#include "app/App.h"
#include "app/AppImageArrivals.h"
#include "app/ClientMessageHandlers.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "app/ScaleGUI.h"
#include "app/VoiceRecorder.h"
#include "automation/AutoPlay.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/StartupState.h"
#include "game/GameScreen.h"
#include "net/ServerMessageHandler.h"
#include "net/Session.h"
#include "platform/Config.h"
#include "render/GameImage.h"
#include "render/IconManager.h"
#include "render/ImageTasks.h"
#include "render/LoginBackground.h"
#include "render/ResourceUtils.h"
#include "screens/GameDataLoadTask.h"
#include "screens/ServerListLoadTask.h"
#include "ui/Joystick.h"
#include "ui/StartupLoadingBar.h"
#include "views/UguiHud.h"
#include "views/UguiLoadingProgressBarView.h"
#include "world/Entity.h"
#include "world/MoveSmart.h"
#include "world/ScreenEffects.h"

namespace Nuvero::Game {

std::string AppListener::keyApp;
// Null until Initialize runs, even though GetInstance may already have built the object.
AppListener* AppListener::instance = nullptr;

namespace {
std::unique_ptr<AppListener>& Slot() {
  static std::unique_ptr<AppListener> instance;
  return instance;
}
}  // namespace

AppListener& AppListener::GetInstance() {
  auto& slot = Slot();
  // Built on first use, and again after ResetForTests has emptied the slot.
  if (!slot) slot.reset(new AppListener());
  return *slot;
}

// References obtained from GetInstance before this call are no longer valid after it, and the next
// listener needs Initialize again.
void AppListener::ResetForTests() {
  XYEntity::SetPlayerPositionProvider({});
  Slot().reset();
  instance = nullptr;
  StartupState::ResetForTests();
  ServerMessageHandler::ResetForTests();
}

AppListener::AppListener() {
  localServerListText = ServerListLoadTask::BuiltInServerListText();
}

// keyApp and Session::instance must be set before this runs: the key is handed to the session and
// the text scrambler, and the session is used directly.
void AppListener::Initialize() {
  // Path walking joins with the world; nothing to reset before it exists.
  instance = this;
  AppImageArrivals::Install();
  GameScreen::isDesktopBuild = [] { return Main::IsPC(); };
  AutoPlay::Install();
  GameScreen::tickHooks.isPC = [] { return Main::IsPC(); };
  // Looks the listener up at each call instead of capturing this, so the hook still works after
  // ResetForTests has replaced the object.
  GameScreen::tickHooks.restartForIdleAssist = [] { AppListener::GetInstance().RestartApp(); };
  GameScreen::tickHooks.stopVoiceRecording = [] { VoiceRecorder::GetInstance()->StopRecording(); };
  GameScreen::paintHooks.renderLoadingBar = [](LoadingProgressBar& bar, Graphics& g) {
    return UguiLoadingProgressBarView::RenderInPlace(&bar, g);
  };
  GameScreen::paintHooks.renderHud = [](GameScreen& screen, Graphics& g) {
    return UguiHud::RenderHud(screen, g);
  };
  Joystick::hudShowsBase = [] { return UguiHud::IsActive(); };
  width = ScaleGUI::LayoutWidth;
  height = ScaleGUI::LayoutHeight;
  // Must exist before CreateScreen below, which takes its size from the canvas.
  canvas = std::make_shared<GameCanvas>();
  // The start-up screens do the game-data load and the probe's address reload.
  GameDataLoadTask::Install();
  ScreenEffects::Install();
  Utils::SetServerAddressReloader(ServerListLoadTask::ReloadServerAddress);
  Utils::SetCurrentServerAddress(ServerListLoadTask::CurrentServerAddress);
  DataCenter::GetInstance().CreateScreen(0, canvas->GetWidth(), canvas->GetHeight());
  auto& session = *Session::instance;
  session.keyApp = keyApp;
  // Saved accounts and codes are scrambled with the same key.
  ScrambledText::SetKey(keyApp);
  // An existing handler is kept, so the static pointer and the session share one object even if
  // Initialize runs again.
  if (!ServerMessageHandler::instance)
    ServerMessageHandler::instance = std::make_shared<ServerMessageHandler>();
  session.handler = ServerMessageHandler::instance;
  ClientMessageHandlers::Install();
  GameMenuWindow::InstallOpener();
  NpcMenuWindow::InstallOpener();
  Npc9ExchangeWindow::InstallOpener();
  FeatureDialogViews::Install();
  UguiGameMenuView::Install();
  UguiBaseViewsRegistration::Install();
  UguiCraftingBViewsRegistration::Install();
  UguiCharacterViewsRegistration::Install();
  UguiTroThuView::Install();
  UguiRenTrangBiView::Install();
  UguiSocialViewsRegistration::Install();
  UguiWelfareViewsRegistration::Install();
  UguiRankingViewsRegistration::Install();
  UguiShopViewsRegistration::Install();
  UguiCraftingAViewsRegistration::Install();
  StartupState::GetInstance().safeAreaInsetX = 0;
  Entity::InstallPlayerPosition();
  MoveSmart::Reset();
}

// Takes the client back to its start-up state. isReload makes ShowLoginAfterLoading skip its login
// step, and imagesLoaded stays false until OnStartupBackgroundsReady sets it; both flags are
// changed before CreateCanvas starts the screen again.
void AppListener::Restart() {
  StartupLoadingBar::isReload = true;
  IconManager::DisposeAllIcons();
  auto& startup = StartupState::GetInstance();
  // Goes through the addresses of the three pointers, so a picture that was not loaded is skipped.
  // The pointers stay set after their images are disposed.
  for (auto* image : {&startup.loginBackground, &startup.loadingBarFill, &startup.loadingBarFrame}) {
    if (*image) (*image)->Dispose();
  }
  startup.imagesLoaded = false;
  CreateCanvas();
}

void AppListener::CreateCanvas() {
  // Initialize fills in both sizes; if either is zero or less, the layout size is left as it is.
  if (width > 0 && height > 0) ScaleGUI::SetLayoutSize(width, height);
  if (!canvas) canvas = std::make_shared<GameCanvas>();
  canvas->Create();
  // The size is read after Create, so the screen gets the canvas's current measures.
  DataCenter::GetInstance().CreateScreen(0, canvas->GetWidth(), canvas->GetHeight());
}

void AppListener::StartLoadImagesThread() {
  // Made on the main thread, so that the task reads no game state on its own.
  LoadImagesTask::Start();
}

// The old pictures are disposed before their replacements load. A standard exception is logged and
// goes no further, so OnStartupBackgroundsReady carries on and marks the images as loaded.
void AppListener::ReloadBackgrounds() {
  try {
    auto& startup = StartupState::GetInstance();
    if (startup.loginBackground) startup.loginBackground->Dispose();
    if (startup.selectCharBackground) startup.selectCharBackground->Dispose();
    startup.selectCharBackground = ResourceUtils::LoadResourceImage("e");
    startup.loginBackground = LoginBackground::Get();
  } catch (const std::exception& error) {
    // The images keep whatever state they reached.
    Utils::Println(error, "Background images not reloaded");
  }
}

bool AppListener::IsDesktop() {
  return StartupState::IsDesktop();
}

void AppListener::Exit() {
  // The quit is posted to the main thread, so callers must expect their own code to continue after
  // this.
  Engine::Platform::App::Quit();
}

void AppListener::CancelAutoReconnect() {
  // ShowLoginAfterLoading calls this when a platform token has arrived, so that the automatic
  // re-login does not compete with it.
  DataCenter::autoLoginState = 0;
}

void AppListener::RestartApp() {
  // Until app is set, a restart request does nothing.
  if (app) app->RestartApp();
}

}  // namespace Nuvero::Game
