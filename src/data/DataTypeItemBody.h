#pragma once

#include <cstdint>

namespace Nuvero::Game {

// An item template type that counts as wearable equipment (game-data table bodyItemTypes).
class DataTypeItemBody {
 public:
  int32_t type = 0;
};

}  // namespace Nuvero::Game
