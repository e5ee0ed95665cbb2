#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Nuvero::Game {

class BigEndianReader;
class BigEndianWriter;

// The text encoding of every message and record string. A text of 1 to 255
// characters is its length byte and one byte per character, the character's
// index in CharacterTable::CodePage(); any other text is a zero byte and the modified
// UTF-8 string.
class CharsetString {
 public:
  static constexpr int MaxCharsetEncodedLength = 255;

  // The table index of a character: its first occurrence, 0 when absent.
  static uint8_t IndexOf(char16_t c);
  // The character of a byte: the table's entry, or the byte's own code past the table.
  static char16_t CharAt(uint8_t index);

  // Stops early, without failing, when the data runs out.
  static std::u16string Read(BigEndianReader& input);
  static void Write(BigEndianWriter& output, std::u16string_view text);
};

}  // namespace Nuvero::Game
