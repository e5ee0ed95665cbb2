#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The sample world's treasure chest, one game per connection: the shell game's spins, its
// rewards and the crafting pane. Each message is written from its layout (big-endian):
//   72  spin result   sbyte prize level, sbyte stop cell, sbyte reward type, bool chest prize,
//                     short n, n item records (none here)
//   73  spin state    the same four fields without items
//   74  reset         no payload
//   -24 craft result  int craft progress, int stamina, short n, n item records (none here)
// A game goes the same way every time: the first spin wins level 0 (stamina, cell 9) and is
// answered with 72; "next" wins level 1 (locked silver, cell 10), then the chest (cell 14),
// both answered with 73; claiming the chest or taking the reward (74) ends the game with 74. A
// spin of a finished game starts a new one. Each craft (-24, the recipe byte) adds 30 to the
// craft progress and takes 5 stamina from 500.
class ShellGameDesk {
 public:
  static constexpr int8_t SpinCommand = 72;
  static constexpr int8_t StateCommand = 73;
  static constexpr int8_t ClaimCommand = 74;
  static constexpr int8_t CraftCommand = -24;
  static constexpr int32_t StartStamina = 500;
  static constexpr int32_t CraftProgress = 30;
  static constexpr int32_t CraftStamina = 5;

  struct Outcome {
    int8_t prizeLevel;
    int8_t stopCell;
    int8_t rewardType;
    bool chestPrize;
  };
  // The spins of one game, in order.
  static const std::vector<Outcome>& Game();

  static std::vector<uint8_t> SpinResultFrame(const Outcome& outcome);
  static std::vector<uint8_t> SpinStateFrame(const Outcome& outcome);
  static std::vector<uint8_t> ResetFrame();
  static std::vector<uint8_t> CraftFrame(int32_t progress, int32_t stamina);

  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

 private:
  struct Player {
    size_t spins = 0;
    int32_t progress = 0;
    int32_t stamina = StartStamina;
  };
  std::mutex mutex_;
  std::map<int, Player> players_;
};

}  // namespace Nuvero::Tools
