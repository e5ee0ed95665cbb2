/*
 * Parses by trimming white space, taking one optional sign and accumulating digits, then checks
 * the caller's range last; the narrower parsers rely on that check before their casts.
 */
#include "core/DecimalParser.h"

#include <string>

#include "core/Errors.h"
#include "core/TextUtils.h"

namespace Nuvero::Game {

int64_t DecimalParser::Parse(std::u16string_view text, int64_t min, int64_t max) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && TextUtils::IsWhiteSpace(text[begin])) ++begin;
  while (end > begin && TextUtils::IsWhiteSpace(text[end - 1])) --end;
  bool negative = false;
  if (begin < end && (text[begin] == u'-' || text[begin] == u'+')) {
    negative = text[begin] == u'-';
    ++begin;
  }
  // Catches empty and blank texts and a lone sign.
  if (begin == end) throw InvalidDataException("Input string was not in a correct format.");
  // Accumulate as a negative number so that INT64_MIN fits.
  int64_t value = 0;
  for (size_t i = begin; i < end; ++i) {
    const char16_t c = text[i];
    if (c < u'0' || c > u'9') throw InvalidDataException("Input string was not in a correct format.");
    const int digit = c - u'0';
    // Tests before multiplying, since signed overflow is undefined. At -922337203685477580 a next
    // digit 8 passes and gives INT64_MIN, while 9 is refused.
    if (value < (INT64_MIN + digit) / 10) throw InvalidDataException("Value was out of range.");
    value = value * 10 - digit;
  }
  if (!negative) {
    // INT64_MIN has no positive counterpart, so negating it would overflow.
    if (value == INT64_MIN) throw InvalidDataException("Value was out of range.");
    value = -value;
  }
  if (value < min || value > max) throw InvalidDataException("Value was out of range.");
  return value;
}

std::u16string DecimalParser::ToText(int64_t value) {
  return TextUtils::FromUtf8(std::to_string(value));
}

}  // namespace Nuvero::Game
