#pragma once

#include <cstdint>

namespace Nuvero::Game {

// The 25-byte settings block, read and written by index.
class GameSettings {
 public:
  static GameSettings& GetInstance();
  // The signed byte at `index`; index 2 (image quality) always reads 2.
  int8_t ReadByte(int32_t index) const;
};

}  // namespace Nuvero::Game
