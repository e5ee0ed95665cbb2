#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {

// Name of a character class (game-data table charClassNames).
class DataNameChar {
 public:
  explicit DataNameChar(int8_t id) : id(id) {}

  int8_t id = 0;
  int8_t classId = 0;
  std::u16string name;
  int16_t extraId = 0;
};

}  // namespace Nuvero::Game
