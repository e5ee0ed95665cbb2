#pragma once

#include <cstdint>

#include "app/Errors.h"

namespace Nuvero::Game {

// The settings block (declaration only: what the drawing code reads of it).
class GameSettings {
 public:
  static constexpr int32_t Length = 25;
  static GameSettings& GetInstance() {
    static GameSettings instance;
    return instance;
  }
  // Index 2 always reads 2 and index 18 always 0.
  int8_t ReadByte(int32_t index) const {
    if (index < 0 || index >= Length) {
      throw IndexOutOfRangeException();
    }
    return index == 2 ? 2 : 0;
  }
};

}  // namespace Nuvero::Game
