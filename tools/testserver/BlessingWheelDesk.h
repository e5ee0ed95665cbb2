#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The blessing wheel of the sample world (the village elder's "Chúc phúc" opens it with function
// id 79). Its answers, written from their layout (signed bytes):
//   -10 state:  spin count, element, level, state                  to every state request -10
//   -11 spin:   spin count, element, level, state, landing element to every spin request -11
// The wheel starts with three spins, state 0. A spin in state 0 or 1 uses one spin, lands on the
// next element of 1, 2, 3, 4, 5, 1 ..., makes it the accumulated element, raises the level by one
// and gives state 1 (state 2 from level 6 on); a spin request in state 2 claims the reward: level
// 0, state 0, no landing element change. A spin without spins left answers the state unchanged,
// landing element 0.
class BlessingWheelDesk {
 public:
  static constexpr int8_t StateCommand = -10;
  static constexpr int8_t SpinCommand = -11;
  static constexpr int8_t StartSpins = 3;
  static constexpr int8_t ClaimLevel = 6;

  struct State {
    int8_t spins = StartSpins;
    int8_t element = 0;
    int8_t level = 0;
    int8_t state = 0;
  };

  static std::vector<uint8_t> StateFrame(const State& state);
  static std::vector<uint8_t> SpinFrame(const State& state, int8_t landing);

  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

 private:
  std::mutex lock;
  State wheel;
  int8_t lastLanding = 0;
};

}  // namespace Nuvero::Tools
