#pragma once

#include <array>
#include <cstdint>

namespace Nuvero::Game {

// The 25-byte settings block, read and written by index.
class GameSettings {
 public:
  static constexpr int32_t Size = 25;

  static GameSettings& GetInstance();
  // Back to a new block (tests).
  static void ResetForTests();

  // The signed byte at `index`; index 2 (image quality) always reads 2.
  int8_t ReadByte(int32_t index) const;
  // True only when the byte is 1. Index 0 is the sound switch, 1 the music switch.
  bool ReadBoolean(int32_t index) const;
  void WriteBoolean(int32_t index, bool value);

 private:
  GameSettings();
  std::array<int8_t, Size> bytes{};
};

}  // namespace Nuvero::Game
