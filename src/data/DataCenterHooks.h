#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/RememberingMap.h"

namespace Nuvero::Game {

class GameImage;
class MainScreen;
class TutorialPointer;

// What the game-data store and its cache ask of the client above it: the client installs these at load and at
// the process-wide reset. Without them the store does none of it.
struct DataCenterHooks {
  // The first screen, made and initialised.
  std::function<std::shared_ptr<MainScreen>()> createFirstScreen;
  // The current screen is about to be replaced (the pre-game screen runs its exit).
  std::function<void(MainScreen& leaving)> screenLeaving;
  // The current screen shows its loading state (after the log-out request).
  std::function<void(MainScreen& screen)> showLoading;
  // The session connects to the chosen server, and takes the server's app key.
  std::function<void(const std::string& ip, int32_t port)> connect;
  std::function<void(const std::string& key)> setAppKey;
  // The log-out request is sent (errors are thrown to the store, which logs them).
  std::function<void()> sendLogout;
  // The first screen starts the initial image loading on its own thread.
  std::function<void()> startLoadImagesThread;
  // Both backgrounds are reloaded (failures swallowed).
  std::function<void()> reloadBackgrounds;
  // A client icon of the base packs is preloaded unless it is loaded already.
  std::function<void(int16_t iconId)> preloadBaseIcon;
  // The pointer of the tutorial, made once with the first screen.
  std::function<std::shared_ptr<TutorialPointer>()> createTutorialPointer;

  // The loaded icon family that a downloaded pack key replaces (char, client, tree), or null.
  std::function<RememberingMap<int16_t, std::shared_ptr<GameImage>>*(const std::string& key)> iconFamily;
  // After the cache is cleared: the version check forgets a pending log-out, and the screen that
  // restarts the client.
  std::function<void()> clearLogoutRequest;
  std::function<std::shared_ptr<MainScreen>()> createRestartScreen;

  static DataCenterHooks& Get();
};

}  // namespace Nuvero::Game
