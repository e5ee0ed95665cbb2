/*
 * Converts text between UTF-8 and UTF-16, maps its case, and splits, trims and edits it. Both
 * converters go through single code points: a sequence or surrogate pair is decoded, then
 * AppendUtf16 or AppendUtf8 encodes the result, with U+FFFD in place of input that does not
 * decode. Case mapping walks the text in a similar way but leaves unpaired surrogates as they are.
 * The functions share no mutable state; texts are returned as new strings or appended to the
 * caller's.
 */
#include "core/TextUtils.h"

#include <cstdint>

#include <utf8proc.h>

namespace Nuvero::Game {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Expects a code point of at most 0x10FFFF. Above the BMP the 20 bits left after subtracting
// 0x10000 are shared between two surrogates: U+1F600 leaves 0xF600, so 0xD800 + 0x3D and 0xDC00 +
// 0x200, the pair D83D DE00.
void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

// Writes surrogate values as given, so ToUtf8 replaces unpaired ones beforehand. U+0111 takes two
// bytes: 0xC0 | 4 and 0x80 | 0x11, that is C4 91.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}
}  // namespace

std::u16string TextUtils::FromUtf8(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  size_t i = 0;
  const size_t n = utf8.size();
  while (i < n) {
    const auto b0 = static_cast<uint8_t>(utf8[i]);
    int len = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes; a smaller result is an overlong form, so
    // C0 80 is refused rather than read as U+0000.
    char32_t min = 0;
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    } else if ((b0 & 0xE0) == 0xC0) {
      len = 2;
      cp = b0 & 0x1F;
      min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      len = 3;
      cp = b0 & 0x0F;
      min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      len = 4;
      cp = b0 & 0x07;
      min = 0x10000;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    int k = 1;
    for (; k < len && i + k < n; ++k) {
      const auto b = static_cast<uint8_t>(utf8[i + k]);
      if ((b & 0xC0) != 0x80) break;
      cp = (cp << 6) | (b & 0x3F);
    }
    // k counts the lead byte and the continuation bytes that matched, so a broken sequence becomes
    // one U+FFFD and decoding resumes at the byte that broke it: E1 41 gives U+FFFD and then 'A'.
    if (k < len || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      i += static_cast<size_t>(k);
      continue;
    }
    AppendUtf16(out, cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

std::string TextUtils::ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
        ++i;
      } else {
        c = kReplacement;
      }
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      c = kReplacement;
    }
    AppendUtf8(out, c);
  }
  return out;
}

namespace {

template <typename Map>
std::u16string MapCase(std::u16string_view text, Map map) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      const char32_t cp = 0x10000 + ((char32_t{c} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00);
      AppendUtf16(out, map(cp));
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      out.push_back(c);  // an unpaired surrogate has no case
    } else {
      const char32_t mapped = map(char32_t{c});
      // Simple mappings of BMP letters stay in the BMP; keep one unit per character.
      out.push_back(mapped < 0x10000 ? static_cast<char16_t>(mapped) : c);
    }
  }
  return out;
}

}  // namespace

char32_t TextUtils::ToUpper(char32_t c) {
  return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c)));
}

char32_t TextUtils::ToLower(char32_t c) {
  return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
}

std::u16string TextUtils::ToUpper(std::u16string_view text) {
  return MapCase(text, [](char32_t c) { return ToUpper(c); });
}

std::u16string TextUtils::ToLower(std::u16string_view text) {
  return MapCase(text, [](char32_t c) { return ToLower(c); });
}

// Digits are taken from the lowest up and then written in reverse: -305 leaves 5, 0, 3 in the
// buffer. The loop body runs at least once, so 0 gives "0", and 24 places exceed the 19 digits an
// int64_t can have.
void TextUtils::AppendDecimal(std::u16string& out, int64_t value) {
  char16_t digits[24];
  int count = 0;
  const bool negative = value < 0;
  // On the negative side the lowest value has its digits too.
  int64_t rest = negative ? value : -value;
  do {
    digits[count++] = static_cast<char16_t>(u'0' - rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (negative) out.push_back(u'-');
  while (count > 0) out.push_back(digits[--count]);
}

// The zero-width characters U+200B and U+FEFF do not count, so Trim leaves them at the ends of a
// text.
bool TextUtils::IsWhiteSpace(char16_t c) {
  if ((c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 || c == 0x1680) return true;
  if (c >= 0x2000 && c <= 0x200A) return true;
  return c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

namespace {

// "\r\n" as a separator means any line end.
std::u16string NormalizeLineEnds(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r') {
      out.push_back(u'\n');
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace

std::vector<std::u16string> TextExtensions::SplitAll(std::u16string_view text,
                                                     std::u16string_view separator) {
  // Owns the converted text while the view text points into it, so it must stay declared outside
  // the if block.
  std::u16string normalized;
  if (separator == u"\r\n") {
    normalized = NormalizeLineEnds(text);
    text = normalized;
    separator = u"\n";
  }
  std::vector<std::u16string> parts;
  if (separator.empty()) {
    parts.emplace_back(text);
    return parts;
  }
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == std::u16string_view::npos) break;
    parts.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

std::vector<std::u16string> TextExtensions::SplitWithoutTrailingEmpty(std::u16string_view text,
                                                                      std::u16string_view separator) {
  // Separators alone leave nothing: "," splits into two empty parts and both are dropped, so the
  // result can be an empty vector, whereas an empty text gives one empty part.
  std::vector<std::u16string> parts = SplitAll(text, separator);
  if (parts.size() == 1) return parts;  // no separator: the text itself, even when empty
  while (!parts.empty() && parts.back().empty()) parts.pop_back();
  return parts;
}

std::u16string TextUtils::Trim(std::u16string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return std::u16string(text);
}

std::u16string TextUtils::ReplaceAll(std::u16string text, std::u16string_view from, std::u16string_view to) {
  if (from.empty()) return text;
  size_t at = 0;
  while ((at = text.find(from, at)) != std::u16string::npos) {
    text.replace(at, from.size(), to);
    // Steps over the inserted text, so a replacement that contains from is not searched again: "a"
    // to "aa" turns "ba" into "baa" and ends.
    at += to.size();
  }
  return text;
}

}  // namespace Nuvero::Game
