#pragma once

#include <cstdint>

namespace Nuvero::Game {

// The state of the shell mini-game that the game screen keeps between its messages.
class ShellGameState {
 public:
  int32_t prizeLevel = 0;
  int32_t stopCell = 0;
  int32_t rewardType = 0;
  bool hasChestReward = false;
};

}  // namespace Nuvero::Game
