#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Nuvero::Game {

class MainScreen;

// The store of game data and client-wide state. One per process.
class DataCenter {
 public:
  static DataCenter& GetInstance();
  // Drops the instance so that the next GetInstance makes a new one (tests).
  static void ResetForTests();

  // Drawing zoom (pixels per game unit): always 4.
  int32_t zoomLevel() const { return 4; }
  void zoomLevel(int32_t) {}
  // Canvas pixels per game unit: always 2.
  int32_t zoomLevelScreen() const { return 2; }
  void zoomLevelScreen(int32_t) {}

  // Screen size in game (layout) units.
  int32_t widthScreen = 0;
  int32_t heightScreen = 0;
  int32_t coverWidth = 0;
  int32_t coverHeight = 0;

  // Raised by one per game tick.
  int32_t gameTick = 0;
  int32_t animTick = 0;

  // The screen now shown and driven by the canvas; none before the first CreateScreen.
  std::shared_ptr<MainScreen> currentScreen;

  // Connects the session to ipServer:portServer.
  void CreateSession();

  // The game server the next connection goes to.
  std::string ipServer;
  int32_t portServer = 2907;
  // Client version numbers sent to the server.
  int32_t VER1 = 81;
  int32_t VER2 = 131;
  // 0 Android, 1 iOS, 2 any other platform; set by CreateScreen.
  int32_t typeOS = 0;
  int32_t typeArr = 0;
  int32_t dataVersion1 = 0;
  int32_t dataVersion2 = 0;
  int32_t dataVersion3 = 0;
  int32_t dataVersion4 = 0;
  int32_t treoChoIndex = 0;
  bool disableIosTopUp = false;
  // Set by a log-out (and by shutdown) just before the session closes, so that
  // the close goes ahead on the game screen.
  bool isLoggingOut = false;
  // Raised by each Session::Connect.
  static int32_t connectAttempts;

  // Darkening tints through the standard batch: true in every build.
  bool UsesStandardBatch() const { return true; }
  // Source pixels per image pixel: 1, never changed.
  float imageScale = 1;

  // The voice server endpoint (settings voiceHost, voiceUploadPort, voiceDownloadPort).
  std::string voiceServerHost;
  int32_t voiceUploadPort = 0;
  int32_t voiceDownloadPort = 0;

 private:
  DataCenter() = default;
};

}  // namespace Nuvero::Game
