#pragma once

#include <cstdint>

namespace Nuvero::Game {

// The state of the shell mini-game that the game screen keeps between its messages: the outcome
// of the last spin as the server told it. A new state has no outcome.
class ShellGameState {
 public:
  // The prize level of the last spin, -1 for none.
  int32_t prizeLevel = -1;
  // The ring index where the lit cell stops.
  int32_t stopCell = -1;
  // 0 stamina, 1 locked silver, 2 locked gold, 3 a stone level; -1 none.
  int32_t rewardType = -1;
  // A chest is waiting to be claimed.
  bool hasChestReward = false;
};

}  // namespace Nuvero::Game
