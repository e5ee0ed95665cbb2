#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {

// Name of an element (game-data table elementNames).
class DataNameClass {
 public:
  explicit DataNameClass(int8_t id) : id(id) {}

  int8_t id = 0;
  std::u16string name;
};

}  // namespace Nuvero::Game
