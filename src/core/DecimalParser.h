#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Nuvero::Game {

// Locale-independent decimal integers of option texts, reward texts and
// template details: optional white space around an optional sign and digits.
class DecimalParser {
 public:
  // Throws InvalidDataException for an empty or non-numeric text and for a
  // value outside [min, max].
  static int64_t Parse(std::u16string_view text, int64_t min, int64_t max);
  static int64_t ParseInt64(std::u16string_view text) { return Parse(text, INT64_MIN, INT64_MAX); }
  static int32_t ParseInt32(std::u16string_view text) {
    return static_cast<int32_t>(Parse(text, INT32_MIN, INT32_MAX));
  }
  static int16_t ParseInt16(std::u16string_view text) {
    return static_cast<int16_t>(Parse(text, INT16_MIN, INT16_MAX));
  }
  static int8_t ParseInt8(std::u16string_view text) {
    return static_cast<int8_t>(Parse(text, INT8_MIN, INT8_MAX));
  }

  // The plain decimal digits of a number, with a minus sign when negative.
  static std::u16string ToText(int64_t value);
};

}  // namespace Nuvero::Game
