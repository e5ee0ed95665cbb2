#pragma once

#include <cstdint>
#include <string>

#include "core/Errors.h"
#include "core/DataReader.h"

namespace Nuvero::Game {

// The entry count of a table in the game data, checked before the table is made: a negative
// count, or one whose entries cannot fit in the bytes left (each entry needs at least
// `minEntryBytes`), is damaged data and raises InvalidDataException.
class GameDataCount {
 public:
  static size_t Check(DataReader& reader, int64_t count, int64_t minEntryBytes, const char* table) {
    if (count < 0) {
      throw InvalidDataException(std::string("[Nuvero-GameData] negative count ") + std::to_string(count) +
                                 " of " + table);
    }
    const int64_t left = reader.dis->Available();
    if (minEntryBytes > 0 && count > left / minEntryBytes) {
      throw InvalidDataException(std::string("[Nuvero-GameData] count ") + std::to_string(count) + " of " +
                                 table + " exceeds the " + std::to_string(left) + " bytes left");
    }
    return static_cast<size_t>(count);
  }
};

// The code byte of effect frames, composite parts, skill-cast frames and body sprite parts: a base
// value, and which of the two offsets follow it (30 and above both, 20 to 29 the second, 10 to 19
// the first, below 10 none).
struct OffsetCode {
  int8_t base = 0;
  bool hasX = false;
  bool hasY = false;

  static OffsetCode Decode(int8_t code) {
    if (code >= 30) return {static_cast<int8_t>(code - 30), true, true};
    if (code >= 20) return {static_cast<int8_t>(code - 20), false, true};
    if (code >= 10) return {static_cast<int8_t>(code - 10), true, false};
    return {code, false, false};
  }
};

}  // namespace Nuvero::Game
