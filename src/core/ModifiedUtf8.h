#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Nuvero::Game {

// The string codec of the big-endian streams: UTF-16 units one at a time,
// U+0000 as two bytes (C0 80) so an encoded string never holds a zero byte.
class ModifiedUtf8 {
 public:
  // The largest encoding that fits behind a 16-bit length.
  static constexpr int MaxEncodedLength = 65535;

  static int64_t GetEncodedLength(std::u16string_view value);
  static std::vector<uint8_t> GetBytes(std::u16string_view value);
  // Encodes into `destination` at `destinationOffset`; returns the byte count.
  static int Encode(std::u16string_view value, std::span<uint8_t> destination, int destinationOffset);
  // As Encode, for a destination known to have room.
  static int EncodeUnchecked(std::u16string_view value, uint8_t* destination);

  static std::u16string GetString(std::span<const uint8_t> bytes, int offset, int count);
  // Decodes into `destination`; returns the number of UTF-16 units written.
  // Malformed input raises IOException.
  static int Decode(std::span<const uint8_t> bytes, int offset, int count, std::span<char16_t> destination);
  static int DecodeUnchecked(const uint8_t* bytes, int count, char16_t* destination);

  // Range check shared by the codec and the streams: out of range names "count".
  static void ValidateRange(size_t size, int offset, int count);
};

}  // namespace Nuvero::Game
