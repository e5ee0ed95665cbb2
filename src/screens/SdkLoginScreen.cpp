/*
 * Logs in with an SDK token in steps that alternate between worker threads and the main thread.
 * The enter button starts a network check; back on the main thread the token and server address
 * are settled, then Login probes the server on another worker and ContinueLogin sends the token.
 * The automatic login after a lost connection enters directly at Login, skipping the earlier
 * steps. Workers post their results with weak pointers, so a result for a destroyed screen is
 * dropped. Menu animation, reconnect countdown and shared actions come from LoginPCScreen.
 */
#include "screens/SdkLoginScreen.h"

#include <exception>

#include "audio/SoundManager.h"
#include "core/BackgroundThread.h"
#include "core/BuildFlags.h"
#include "core/ClientFlow.h"
#include "core/MainThread.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Server.h"
#include "data/StartupState.h"
#include "net/GameService.h"
#include "net/Session.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "screens/LoginPCScreen.h"
#include "ui/Button.h"
#include "ui/WindowRegistry.h"

namespace Nuvero::Game {

using Localization::Caption;

void SdkLoginScreen::Init() {
  PreGameScreen::Init();
  menuState = 0;
  instance = this;
  const auto& data = DataCenter::GetInstance();
  centerX = data.widthScreen / 2;
  centerY = data.heightScreen / 2;
  formX = centerX - 25;
  formY = centerY;
  AddButton(StartupState::GetInstance().safeAreaInsetX, centerY, u"", this, MenuAction, 59);
  serverButton = AddButton(centerX - 60, formY + 10, u"", this, LoginPCScreen::ServerPickerAction, -10);
  // Placed from the server button's position and width, so that button has to exist first.
  serverArrowButton = AddButton(serverButton->cx + serverButton->width + 5, serverButton->cy + 2, u"", this,
                                LoginPCScreen::ServerPickerAction, 12);
  AddButton(centerX - 50, formY + 60, Caption::enterGame, this, EnterGameAction, 13);
}

int32_t SdkLoginScreen::ServerCaptionY() const {
  // Both branches agree with the layout of Init: with formY 100 the button sits at 110 and the
  // caption at 98, which is also formY - 2.
  return serverButton ? serverButton->cy - 12 : formY - 2;
}

bool SdkLoginScreen::ShowsLogo() const {
  return !DataCenter::isReviewMode && !BuildFlags::IsIOS();
}

std::u16string SdkLoginScreen::ServerCaption() const {
  return DataCenter::isReviewMode ? Caption::server : Caption::chooseServerCaps;
}

void SdkLoginScreen::Update() {
  PreGameScreen::Update();
  LoginPCScreen::AnimateMenu(menuState, menuButtons, menuToggleButton.get());
  auto& data = DataCenter::GetInstance();
  if (serverButton && data.currentServer) serverButton->text = data.currentServer->GetName();
  if (!baseImagesReloaded) {
    // Set before the call, so the reload is attempted once per screen even if it throws.
    baseImagesReloaded = true;
    DataCenter::ReloadBaseImages();
  }
  // Review mode fixes the server choice: no arrow, a disabled button, and the button centred
  // alone. With centerX 200 and a width of 120 it starts at 140.
  if (DataCenter::isReviewMode && serverButton && serverArrowButton) {
    serverArrowButton->SetHidden(true);
    serverButton->SetDisabled(true);
    serverButton->cx = static_cast<int16_t>(centerX - serverButton->width / 2);
  }
  if (DataCenter::autoLoginState < 1) return;
  if (LoginPCScreen::TickReconnectCountdown(*this, lastAutoLoginTime, AutoLoginIntervalMillis)) Login();
}

// Ticks the countdown up to twice a frame. From 1, the first tick logs out and nothing is painted;
// from 2, the second tick logs out, and the frame still shows the form but no backdrop.
bool SdkLoginScreen::RunFrameLogic() {
  const bool first = TickLogoutCountdown();
  if (!first) return false;
  backdropShown = TickLogoutCountdown();
  SoundManager::GetInstance().PlayMapMusic(-1);
  return first;
}

void SdkLoginScreen::Paint(Graphics& g) {
  try {
    if (!RunFrameLogic()) return;
    if (backdropShown) PaintBackdrop(g);
    if (ShowsLogo()) IconManager::DrawClientIcon(g, 37, 0, centerX, formY - 25, 33);
    GameFont::DrawString(GameFont::large, g, ServerCaption(), centerX, ServerCaptionY(),
                         Graphics::AlignCenter, static_cast<int32_t>(0xFFFFF600u),
                         static_cast<int32_t>(0xFF0088FFu));
    LoginPCScreen::PaintMenuLabels(g, menuState, menuButtons);
    LoginPCScreen::PaintFullImageNotice(g);
  } catch (const std::exception&) {
    // Painting never stops the frame.
  }
}

void SdkLoginScreen::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  PreGameScreen::CreateTouchRegions(regions);
  const auto& data = DataCenter::GetInstance();
  // Covers the whole screen, so a tap that lands on this region folds the menu.
  regions.push_back(TouchRegion(FoldMenuRegion, 0, 0, data.widthScreen, data.heightScreen, nullptr, this));
}

void SdkLoginScreen::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId == FoldMenuRegion) {
    menuState = -1;
  } else if (region.actionId == LoginPCScreen::ClearDataConfirmedAction) {
    CacheStore::DeleteAll();
  }
}

void SdkLoginScreen::OnAction(int32_t actionId, std::any data, UiComponent*) {
  // Any action except the toggle folds the menu; the toggle needs the current state to decide its
  // direction.
  if (actionId != LoginPCScreen::MenuToggleAction) menuState = -1;
  switch (actionId) {
    case EnterGameAction: {
      // The thread holds a weak pointer, so a queued check does not keep a closed screen alive.
      std::weak_ptr<SdkLoginScreen> self = std::static_pointer_cast<SdkLoginScreen>(shared_from_this());
      Engine::Platform::BackgroundThread::Start(
          [self] {
            if (auto screen = self.lock()) screen->CheckNetworkThenLogin();
          },
          "Nuvero network check");
      break;
    }
    case MenuAction:
      // The shorter list leaves out entries 0, 3 and 4.
      if (BuildFlags::IsIOS() || DataCenter::isReviewMode) {
        WindowRegistry::OpenGameMenu(*this, {1, 2, 15, 5, 6});
      } else {
        WindowRegistry::OpenGameMenu(*this, {0, 1, 2, 3, 4, 15, 5, 6});
      }
      break;
    default:
      LoginPCScreen::HandleSharedAction(*this, menuState, actionId, data);
      break;
  }
}

// Runs on the worker thread, so it only queries the network and posts the answer; dialogs and
// login state are handled on the main thread.
void SdkLoginScreen::CheckNetworkThenLogin() {
  const bool online = Utils::HaveNetwork();
  std::weak_ptr<SdkLoginScreen> self = std::static_pointer_cast<SdkLoginScreen>(shared_from_this());
  Engine::Platform::MainThread::Post([self, online] {
    if (auto screen = self.lock()) screen->ContinueAfterNetworkCheck(online);
  });
}

void SdkLoginScreen::ContinueAfterNetworkCheck(bool online) {
  if (!online) {
    ShowMessageDialog(Caption::cannotConnectToServer);
    return;
  }
  // Without a token this attempt ends after asking for a sign-in; it does not continue to Login by
  // itself.
  if (!StartupState::GetInstance().sdkToken) {
    ++signInRequests;
    if (auto* flow = ClientFlow::Installed()) flow->RequestSdkLogin();
    return;
  }
  // The chosen server's address is taken over only while disconnected; a live session keeps the
  // address in use.
  if (!Session::GetInstance().IsConnected()) {
    try {
      auto& data = DataCenter::GetInstance();
      if (data.currentServer) {
        data.ipServer = data.currentServer->ip;
        data.portServer = data.currentServer->port;
      }
    } catch (const std::exception&) {
      // The address stays as it was.
    }
  }
  Login();
}

void SdkLoginScreen::Login() {
  ShowLoading();
  const auto& data = DataCenter::GetInstance();
  // The address is read here, before the thread starts, so the worker need not touch DataCenter.
  // The lambda's shared pointer keeps the task alive until Run ends.
  auto task = std::make_shared<SdkLoginTask>(std::static_pointer_cast<SdkLoginScreen>(shared_from_this()),
                                             data.ipServer, data.portServer);
  Engine::Platform::BackgroundThread::Start([task] { task->Run(); }, "Nuvero sdk login");
}

void SdkLoginTask::Run() {
  const bool reachable = LoginTask::IsReachable(host, port);
  Engine::Platform::MainThread::Post([owner = loginScreen, reachable] {
    if (auto screen = owner.lock()) screen->ContinueLogin(reachable);
  });
}

// Back on the main thread after the probe. The loading display is removed only on the unreachable
// path, before its dialog; otherwise it stays up while the request goes out.
void SdkLoginScreen::ContinueLogin(bool serverReachable) {
  if (!serverReachable) {
    HideLoading();
    ShowMessageDialog(Caption::cannotConnectToServer);
    return;
  }
  try {
    const auto& data = DataCenter::GetInstance();
    const auto& token = StartupState::GetInstance().sdkToken;
    // The automatic login does not pass the token check, so the token may be absent here; value_or
    // avoids reading an empty optional.
    GameService::LoginWithSdkToken(TextUtils::FromUtf8(token.value_or("")), data.VER1, data.VER2);
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

}  // namespace Nuvero::Game
