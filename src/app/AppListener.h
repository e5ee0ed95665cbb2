#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Listeners.h"

namespace Nuvero::Game {

class GameCanvas;

// Between the root object and the game: creates the canvas and the first
// screen, and keeps the application key, the built-in server list and the
// platform listener.
class AppListener {
 public:
  static AppListener& GetInstance();
  static void ResetForTests();

  // The application key of the handshake (a deployment setting: `appKey`).
  static std::string keyApp;
  static AppListener* instance;

  // Canvas, first screen, session key and handler.
  void Initialize();
  // Re-creates the canvas's size, fonts and world in place and starts again from
  // the first screen.
  void CreateCanvas();
  // The soft restart that Utils::RestartClient runs (installed by Initialize).
  void Restart();
  // Starts the initial image loading on an unnamed thread.
  static void StartLoadImagesThread();
  // Reloads both backgrounds; failures are swallowed.
  static void ReloadBackgrounds();
  // The start-up pictures, the last login, the safe-area inset and the log-out countdown live
  // in StartupState (data/), which the login-road screens read.
  static bool IsDesktop();
  static void Exit();
  static void CancelAutoReconnect();
  void SetAppEventListener(std::shared_ptr<Listeners::AppEventListener> listener) {
    app = std::move(listener);
  }
  std::shared_ptr<Listeners::AppEventListener> GetAppEventListener() const { return app; }
  void RestartApp();
  void RequestSdkLogin() {}

  std::shared_ptr<GameCanvas> canvas;
  std::shared_ptr<Listeners::AppEventListener> app;
  // A platform-SDK listener; nothing installs one in this client.
  std::shared_ptr<Listeners::SDKListener> listener;
  // The platform token of the token login lives in StartupState (data/).
  // The layout size taken at Initialize (canvas pixels).
  int32_t width = 0;
  int32_t height = 0;
  // The built-in server list: one group with one server on the default host.
  std::u16string localServerListText;

 private:
  AppListener();
};

}  // namespace Nuvero::Game
