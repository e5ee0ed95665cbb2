#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Nuvero::Game {

// Game text is UTF-16 (one character is one UTF-16 unit). These helpers convert
// at the edges: files, logs, JSON and the platform layer speak UTF-8.
class TextUtils {
 public:
  // Invalid UTF-8 sequences become U+FFFD.
  static std::u16string FromUtf8(std::string_view utf8);
  // Unpaired surrogates become U+FFFD.
  static std::string ToUtf8(std::u16string_view text);

  // Case mapping by the Unicode simple (one-to-one, culture-independent)
  // rules, which cover Vietnamese letters: "đường" <-> "ĐƯỜNG".
  static std::u16string ToUpper(std::u16string_view text);
  static std::u16string ToLower(std::u16string_view text);
  static char32_t ToUpper(char32_t c);
  static char32_t ToLower(char32_t c);

  // White space as the UI treats it: the Unicode space separators, tab,
  // line and paragraph breaks (U+0009-U+000D, U+0020, U+0085, U+00A0, ...).
  static bool IsWhiteSpace(char16_t c);
  // The length in UTF-16 code units, as the text boxes and the keyboard count characters.
  static int32_t Length(std::u16string_view text) { return static_cast<int32_t>(text.size()); }
  // The text without the white space (as above) at either end.
  static std::u16string Trim(std::u16string_view text);
  // Appends value in decimal, with a minus sign when negative, without a temporary text.
  static void AppendDecimal(std::u16string& out, int64_t value);
  // Every occurrence of from, left to right and not overlapping, replaced by to; an empty from
  // changes nothing.
  static std::u16string ReplaceAll(std::u16string text, std::u16string_view from, std::u16string_view to);
};

// Splitting helpers used by the record and text-file readers.
class TextExtensions {
 public:
  // Every part between occurrences of separator, empty parts included (the
  // text after the last occurrence is always the last part). "\r\n" as above.
  // An empty separator gives the whole text as one part.
  static std::vector<std::u16string> SplitAll(std::u16string_view text, std::u16string_view separator);

  // The parts between occurrences of separator with the empty parts at the end
  // dropped; a text without the separator is one part (also when empty). A
  // separator of exactly "\r\n" splits at "\r\n", "\r" and "\n".
  static std::vector<std::u16string> SplitWithoutTrailingEmpty(std::u16string_view text,
                                                               std::u16string_view separator);
};

}  // namespace Nuvero::Game
