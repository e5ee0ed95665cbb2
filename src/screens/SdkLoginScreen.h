#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screens/PreGameScreen.h"

namespace Nuvero::Game {

class Button;

// The login screen of builds whose platform account service signs the player in and hands
// over a token (StartupState::sdkToken) instead of a user name and password: the server
// picker and "Vào Game", which checks the network, probes the server and sends the token
// login. This client has no such service: nothing constructs the screen and no token comes,
// so "Vào Game" only asks the platform hook to sign in.
class SdkLoginScreen : public PreGameScreen {
 public:
  static constexpr int32_t EnterGameAction = 1001;
  static constexpr int32_t MenuAction = 1002;
  static constexpr int32_t FoldMenuRegion = 2000;
  static constexpr int64_t AutoLoginIntervalMillis = 30000;

  void Init() override;
  static SdkLoginScreen* GetInstance() { return instance; }

  void Login();
  // Thread body of "Nuvero network check".
  void CheckNetworkThenLogin();
  void ContinueAfterNetworkCheck(bool online);
  void ContinueLogin(bool serverReachable);

  void Update() override;
  void UpdateKey() override {}
  void UpdateCamera() override {}
  void Paint(Graphics& g) override;
  bool RunFrameLogic() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  bool BackdropShown() const { return backdropShown; }
  int32_t CenterX() const { return centerX; }
  int32_t FormY() const { return formY; }
  int32_t ServerCaptionY() const;
  bool ShowsLogo() const;
  std::u16string ServerCaption() const;
  int32_t MenuState() const { return menuState; }
  const std::vector<std::shared_ptr<UiControl>>& MenuButtons() const { return menuButtons; }

  std::shared_ptr<Button> serverButton;
  std::shared_ptr<Button> serverArrowButton;
  int32_t centerX = 0;
  int32_t centerY = 0;
  int32_t menuState = 0;
  int32_t formX = 0;
  int32_t formY = 0;
  bool baseImagesReloaded = false;
  std::vector<std::shared_ptr<UiControl>> menuButtons;
  std::shared_ptr<Button> menuToggleButton;
  int64_t lastAutoLoginTime = 0;
  bool backdropShown = true;
  // Times the platform hook was asked to sign in (tests).
  int32_t signInRequests = 0;

  static inline SdkLoginScreen* instance = nullptr;
};

// The reachability probe of one token login, off the main thread.
class SdkLoginTask {
 public:
  SdkLoginTask(std::weak_ptr<SdkLoginScreen> screen, std::string serverHost, int32_t serverPort)
      : loginScreen(std::move(screen)), host(std::move(serverHost)), port(serverPort) {}
  void Run();

  std::weak_ptr<SdkLoginScreen> loginScreen;
  std::string host;
  int32_t port = 0;
};

}  // namespace Nuvero::Game
