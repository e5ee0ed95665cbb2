#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace Nuvero::Game {

// The game-data load behind DataCenter::LoadGameDataAsync, the body of the "Nuvero game data
// load" thread: the fonts' renderers, the cached or downloaded game data file (parsed on the main
// thread while this thread waits), then the preloaded client icons. Without a data site (an empty
// dataUrl) only the cached file is read.
class GameDataLoadTask {
 public:
  static constexpr const char* GameDataCacheKey = "arr_data_game";
  static constexpr const char* GameDataRemoteFile = "arr_data_game.bin";
  static constexpr const char* GameDataRemoteFallback = "arr_data_game.qorvex";

  void Run();
  // Worker thread. The cached file, else a download from the data site. When a file was read
  // the data counts as loaded even if it did not parse; when there was none at all the player is
  // asked to try again and the data stays not loaded. True when a file was read.
  static bool LoadGameData();
  // Runs the parse on the main thread and waits for its result.
  static bool ParseOnMainThread(std::vector<uint8_t> gameData);
  // Installs this task as the game-data load of DataCenter::LoadGameDataAsync, unless a load is
  // installed already (tests put their own in place).
  static void Install();
  // Runs the main thread's actions until every load thread started here has ended (tests).
  static bool WaitForLoads(std::chrono::milliseconds limit);
};

}  // namespace Nuvero::Game
