#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Listeners.h"

namespace Nuvero::Game {

class GameCanvas;
class GameImage;

// Between the root object and the game: creates the canvas and the first
// screen, and keeps the application key, the built-in server list and the
// platform listener.
class AppListener {
 public:
  static AppListener& GetInstance();
  static void ResetForTests();

  // The application key of the handshake (a deployment setting: `appKey`).
  static std::string keyApp;
  static bool desktopModeEnabled;

  // Canvas, first screen, session key and handler.
  void Initialize();
  // Re-creates the canvas's size, fonts and world in place and starts again from
  // the first screen.
  void CreateCanvas();
  // Starts the initial image loading.
  static void StartLoadImagesThread();
  static bool IsDesktop();
  static void Exit();
  static void CancelAutoReconnect();
  void SetAppEventListener(std::shared_ptr<Listeners::AppEventListener> listener) {
    app = std::move(listener);
  }
  std::shared_ptr<Listeners::AppEventListener> GetAppEventListener() const { return app; }
  void RestartApp();
  // Platform-account logins are not offered: nothing to ask for.
  void RequestSdkLogin() {}

  std::shared_ptr<GameCanvas> canvas;
  std::shared_ptr<Listeners::AppEventListener> app;
  int32_t logoutCountdown = 0;
  std::vector<int32_t> triedServerIndexes;
  int32_t safeAreaInsetX = 0;
  // The layout size taken at Initialize (canvas pixels).
  int32_t width = 0;
  int32_t height = 0;
  // The built-in server list: one group with one server on the default host.
  std::u16string localServerListText;
  // The token of a platform-account login; none when there was none.
  std::optional<std::string> sdkToken;
  // The loading-bar pictures, installed by the initial image loading.
  static inline std::shared_ptr<GameImage> loadingBarFill;
  static inline std::shared_ptr<GameImage> loadingBarFrame;

 private:
  AppListener();
};

}  // namespace Nuvero::Game
