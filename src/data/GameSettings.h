#pragma once

#include <array>
#include <cstdint>

namespace Nuvero::Game {

// The 25-byte settings block, read and written by index.
class GameSettings {
 public:
  static constexpr int32_t Size = 25;

  static GameSettings& GetInstance();
  static void ResetForTests();

  // The signed byte at `index`; index 2 always reads 2 and 18 always 0. An index
  // outside the block throws IndexOutOfRangeException.
  int8_t ReadByte(int32_t index) const;
  // True only for a stored 1; index 12 always reads false.
  bool ReadBoolean(int32_t index) const;
  void WriteBoolean(int32_t index, bool value);

 private:
  GameSettings();
  static void CheckIndex(int32_t index);
  std::array<int8_t, Size> block_{};
};

}  // namespace Nuvero::Game
