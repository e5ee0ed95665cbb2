#pragma once

#include <cstdint>
#include <memory>

#include "ui/MainScreen.h"

namespace Nuvero::Game {

class LoadingProgressBar;

// The in-game screen: the hub of the world state while a map is played.
class GameScreen : public MainScreen {
 public:
  // The singleton, created on first use.
  static std::shared_ptr<GameScreen> GetInstance();

  // Queues a point on another player's walking path; with `stopAtPoint` the
  // queued points go to its path at once.
  void AddCharMovePoint(int32_t charId, int16_t x, int16_t y, bool stopAtPoint);

  // Shown while a map loads; none otherwise.
  std::shared_ptr<LoadingProgressBar> loadingBar;
  // Utils::Time when a hold of the microphone button began; 0 when none is under way.
  int64_t voiceRecordStartTime = 0;
  // True while the client waits for the server's map data.
  inline static bool isWaitingForMap = false;
};

}  // namespace Nuvero::Game
