#pragma once

#include <array>
#include <cstdint>

namespace Nuvero::Game {

// The player's disciple as its character record gives it.
class PhanThan {
 public:
  // Behaviour type.
  int8_t type = 0;
  // Milliseconds of training left.
  int32_t timeRenLuyen = 0;
  int32_t perBonusExp = 0;
  // Forge points.
  std::array<int32_t, 10> pointRen{};
};

}  // namespace Nuvero::Game
