/*
 * Converts strings to and from the one-byte code page. Write maps characters through a
 * 65,536-entry reverse table built once from the code page, and Read goes back through the code
 * page itself. A leading zero byte switches both sides to modified UTF-8, which also carries the
 * empty text.
 */
#include "core/CharsetString.h"

#include <array>
#include <memory>

#include "core/BigEndianReader.h"
#include "core/BigEndianWriter.h"
#include "core/CharacterTable.h"

namespace Nuvero::Game {

namespace {
// One entry per UTF-16 unit, so encoding is one lookup per character.
const std::array<uint8_t, 65536>& IndexTable() {
  static const auto table = [] {
    auto t = std::make_unique<std::array<uint8_t, 65536>>();
    t->fill(0);
    const std::u16string& charset = CharacterTable::CodePage();
    // Backwards, so the first occurrence of a repeated character wins.
    for (size_t i = charset.size(); i-- > 0;) {
      // A byte holds indices up to 255, so later entries would be left out; unlisted characters
      // keep 0, the index of the space.
      if (i <= 255) (*t)[charset[i]] = static_cast<uint8_t>(i);
    }
    return t;
  }();
  return *table;
}
}  // namespace

uint8_t CharsetString::IndexOf(char16_t c) {
  return IndexTable()[c];
}

char16_t CharsetString::CharAt(uint8_t index) {
  const std::u16string& charset = CharacterTable::CodePage();
  return index < charset.size() ? charset[index] : static_cast<char16_t>(index);
}

std::u16string CharsetString::Read(BigEndianReader& input) {
  if (input.Available() < 1) {
    if (input.BaseStream()->IsInMemory()) input.MarkRanPastEnd();
    return {};
  }
  int n = input.ReadByte();
  if (n == 0) return input.ReadModifiedUtf8();
  std::u16string text;
  text.reserve(static_cast<size_t>(n));
  while (input.Available() > 0 && static_cast<int>(text.size()) < n) text.push_back(CharAt(input.ReadByte()));
  // A short text from memory is flagged but still returned; other sources get no flag.
  if (static_cast<int>(text.size()) < n && input.BaseStream()->IsInMemory()) input.MarkRanPastEnd();
  return text;
}

void CharsetString::Write(BigEndianWriter& output, std::u16string_view text) {
  size_t n = text.size();
  if (n >= 1 && n <= MaxCharsetEncodedLength) {
    uint8_t bytes[1 + MaxCharsetEncodedLength];
    bytes[0] = static_cast<uint8_t>(n);
    // The text "10" becomes the bytes 2, 2, 1: the length, then the indices of '1' and '0'.
    for (size_t i = 0; i < n; ++i) bytes[i + 1] = IndexOf(text[i]);
    output.Write(std::span<const uint8_t>(bytes, n + 1));
    return;
  }
  output.WriteByte(0);
  output.WriteModifiedUtf8(text);
}

}  // namespace Nuvero::Game
