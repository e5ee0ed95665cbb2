/*
 * Checks the conversion between UTF-16 and UTF-8 and the replace and trim helpers. Malformed input
 * in either direction turns into U+FFFD instead of failing.
 */
#include "core/TextUtils.h"

#include <gtest/gtest.h>

using Nuvero::Game::TextUtils;

TEST(TextUtils, RoundTripsVietnameseAndAstralText) {
  const std::u16string text = u"Thông Báo: Rất tiếc! \U0001F600";
  const std::string utf8 = TextUtils::ToUtf8(text);
  // The "c" is written as \x63 because a hex escape takes in every hex digit that follows, so
  // "\xBFc" would be read as one escape. U+1F600 is two UTF-16 units but four UTF-8 bytes.
  EXPECT_EQ(utf8, "Th\xC3\xB4ng B\xC3\xA1o: R\xE1\xBA\xA5t ti\xE1\xBA\xBF\x63! \xF0\x9F\x98\x80");
  EXPECT_EQ(TextUtils::FromUtf8(utf8), text);
}

TEST(TextUtils, ReplacesMalformedInput) {
  struct Case {
    std::string in;
    std::u16string out;
  };
  const Case cases[] = {
      {"a\xFF"
       "b",
       u"a\uFFFDb"},                // stray byte
      {"\xC3", u"\uFFFD"},          // truncated sequence
      {"\xC0\xAF", u"\uFFFD"},      // overlong
      {"\xED\xA0\x80", u"\uFFFD"},  // encoded surrogate
  };
  // A bad sequence gives one U+FFFD as a whole, not one for each byte: the three bytes ED A0 80
  // become a single character.
  for (const auto& c : cases) EXPECT_EQ(TextUtils::FromUtf8(c.in), c.out) << c.in;
  EXPECT_EQ(TextUtils::ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(TextUtilsTest, ReplaceAllAndTrim) {
  struct Case {
    std::u16string text, from, to, out;
  };
  const Case cases[] = {
      {u"a\nb\nc", u"\n", u" \n ", u"a \n b \n c"},  // the replacement holds the pattern: no loop
      {u"aaa", u"aa", u"b", u"ba"},                  // left to right, not overlapping
      {u"Xóm", u"", u"x", u"Xóm"},                   // an empty pattern changes nothing
      {u"đường đi", u"đường", u"", u" đi"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextUtils::ReplaceAll(c.text, c.from, c.to), c.out);
  // Trimming covers the no-break space and, below, the ideographic space U+3000; the space between
  // the words stays.
  EXPECT_EQ(TextUtils::Trim(u"\t\u00A0 Thông Báo \r\n"), u"Thông Báo");
  EXPECT_EQ(TextUtils::Trim(u" \u3000 "), u"");
}
