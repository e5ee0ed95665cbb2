#include <gtest/gtest.h>

#include "FontTestSupport.h"

namespace Nuvero::Game::Testing {
namespace {

using Lines = std::vector<std::u16string>;

// Every character is 10 pixels wide; maxWidth 10 is a limit of 40 pixels.
class WrapTextTest : public FontTest {
 protected:
  void SetUp() override { UseFixedFace(10); }
  static Lines ByCharacter(const std::u16string& text, int32_t maxWidth = 10) {
    return GameFont::WrapText(GameFont::regular, text, maxWidth);
  }
  static Lines ByWord(const std::u16string& text, int32_t maxWidth = 10) {
    return GameFont::WrapWords(GameFont::regular, text, maxWidth);
  }
};

TEST_F(WrapTextTest, CharacterBreakerCases) {
  const struct {
    const char16_t* text;
    int32_t maxWidth;
    Lines expected;
  } cases[] = {
      {u"aa bb cc", 10, {u"aa", u"bb", u"cc"}},  // before the last space that fits; it starts no line
      {u"aaaa", 10, {u"aaaa"}},                  // exactly the limit fits
      {u"abcdefg", 10, {u"abcd", u"efg"}},       // the overflowing character begins the next line
      {u"abc", 2, {u"a", u"b", u"c"}},           // narrower than any character
      {u"ab\\ncd", 10, {u"ab", u"cd"}},          // backslash and n break like a newline
      {u"ab\ncd", 10, {u"ab", u"cd"}},
      {u"ab\n\ncd", 10, {u"ab", u"", u"cd"}},
      {u"ab\n", 10, {u"ab"}},    // no empty line after a final break
      {u"ab\n  ", 10, {u"ab"}},  // ... and none of blanks only
      {u"", 10, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ByCharacter(c.text, c.maxWidth), c.expected) << TextUtils::ToUtf8(c.text);
  }
}

TEST_F(WrapTextTest, WordBreakerCases) {
  const struct {
    const char16_t* text;
    Lines expected;
  } cases[] = {
      {u"aa bb cc", {u"aa", u"bb", u"cc"}},
      {u"abcdefghij", {u"abc", u"def", u"ghi", u"j"}},  // an over-long word is cut by characters
      {u"aa\n  bb", {u"aa", u"bb"}},                    // no newline and no leading blanks after a break
      {u"aa\\nbb", {u"aa", u"bb"}},
      {u"", {u""}},
      // An open colour tag starts every following line again.
      {u"c#yellow aa bb cc", {u"c#yellow aa", u"c#yellowbb", u"c#yellowcc"}},
      {u"c#yellow aa\nbb", {u"c#yellow aa", u"c#yellowbb"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ByWord(c.text), c.expected) << TextUtils::ToUtf8(c.text);
  }
  // A colour tag inside a word is the one in force where the line ends.
  EXPECT_EQ(ByWord(u"xc#redy aa bb"), (Lines{u"xc#redy", u"c#redaa", u"c#redbb"}));
}

TEST_F(WrapTextTest, SplitIntoTwoLines) {
  auto lines = GameFont::SplitIntoTwoLines(u"Thông Báo hôm nay", 2);
  EXPECT_EQ(lines[0], u"Thông Báo");
  EXPECT_EQ(lines[1], u"hôm nay ");
  lines = GameFont::SplitIntoTwoLines(u"một hai ba", 2);
  EXPECT_EQ(lines[0], u"một");
  EXPECT_EQ(lines[1], u"hai ba ");
  lines = GameFont::SplitIntoTwoLines(u"one", 2);
  EXPECT_EQ(lines[0], u"one ");
  EXPECT_FALSE(lines[1]);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
