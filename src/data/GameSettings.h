#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Nuvero::Game {

// The player's local preferences: one block of 25 bytes stored under "arr_config",
// read and written by index. Every write is saved at once. Main thread only.
class GameSettings {
 public:
  // Inline once loaded: the paint asks for it with every effect it draws.
  static GameSettings& GetInstance() {
    if (GameSettings* settings = loaded) return *settings;
    return Load();
  }
  // Drops the instance so that the next GetInstance loads the block again (tests).
  static void ResetForTests();
  ~GameSettings();

  // Builds the default block (a stored shorter block keeps its leading bytes), makes it
  // the block in memory and saves it.
  void Create();
  // Writes the block under "arr_config". Returns false when that failed.
  bool Save();

  // The byte at `index`; index 2 always reads 2 and index 18 always reads 0.
  // An index outside the block is refused with one log line: reads answer 0 or
  // false, writes change nothing. Nothing is thrown.
  int8_t ReadByte(int32_t index);
  // True only when the byte at `index` is 1; index 12 always reads false. Inline: the paint
  // asks it for every effect it draws.
  bool ReadBoolean(int32_t index) {
    // Outside the block InBlock logs the refusal and answers false.
    if (index < 0 || index >= static_cast<int32_t>(config.size())) return InBlock(index, "ReadBoolean");
    return index != 12 && config[static_cast<size_t>(index)] == 1;
  }
  // Store one byte and save. When saving fails the block stays in memory as it is and the
  // next write saves it again.
  void WriteBoolean(int32_t index, bool value2);
  void WriteByte(int32_t index, int32_t value2);

  // The wide-view mode is not offered.
  bool IsWideView() const { return false; }
  static int32_t GetScreenMode() { return 0; }

  // The block; always `length` bytes once constructed.
  std::vector<uint8_t> config;
  int32_t length = 25;

 private:
  GameSettings();
  // Makes the instance (reading the stored block) and notes it in `loaded`.
  static GameSettings& Load();
  bool InBlock(int32_t index, const char* operation) const;
  void Store(int32_t index, uint8_t value);
  static constexpr const char* kKey = "arr_config";
  // The instance once made; none again after ResetForTests.
  inline static GameSettings* loaded = nullptr;
};

}  // namespace Nuvero::Game
