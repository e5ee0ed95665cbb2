#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {

// One daily task (game-data table dailyTasks).
class DataTaskDay {
 public:
  int32_t id = 0;
  std::u16string name;
  int32_t requiredCount = 0;
};

}  // namespace Nuvero::Game
