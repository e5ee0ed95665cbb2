/*
 * Checks the byte forms of texts, byte arrays and numbers, and what readers do when a payload ends
 * too soon. A text of 1 to 255 characters is a count byte and one index into GameFont::charset per
 * character; an empty or longer one is a zero byte, a two-byte length and modified UTF-8. Readers
 * mostly return what they can on short input and set a flag that RanPastEnd reports, so callers
 * have to ask for it after reading.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "core/BigEndianReader.h"
#include "core/CharsetString.h"
#include "core/DataReader.h"
#include "core/DataWriter.h"
#include "core/Errors.h"
#include "render/GameFont.h"

namespace Nuvero::Game {
namespace {

using Testing::B;
using Testing::Bytes;

Bytes WrittenUTF(std::u16string_view text) {
  DataWriter w;
  w.WriteUTF(text);
  return w.ToByteArray();
}

TEST(CharsetTableTest, HoldsTheTableTheServerShares) {
  const std::u16string& table = GameFont::charset;
  ASSERT_EQ(table.size(), 232u);
  // One fewer than the size, because the space stands at both ends, at 0 and 231.
  EXPECT_EQ(std::set<char16_t>(table.begin(), table.end()).size(), 231u);
  EXPECT_EQ(table.substr(0, 12), u" 0123456789+");
  EXPECT_EQ(table[42], u'a');
  EXPECT_EQ(table[135], u'A');
  EXPECT_EQ(table.substr(228), u"`\u00B4\u02DC ");
}

TEST(CharsetStringTest, ShortTextsTravelAsTableIndexes) {
  struct Case {
    std::u16string text;
    Bytes bytes;
    std::u16string readBack;
  };
  // In "Aa 9" the count 4 is followed by 0x87 (135, A), 0x2A (42, a), 0 for the space and 0x0A for
  // 9, as the digits start at index 1. The empty text takes the long form with length 0.
  const Case cases[] = {
      {u"", B({0x00, 0x00, 0x00}), u""},
      {u"Aa 9", B({0x04, 0x87, 0x2A, 0x00, 0x0A}), u"Aa 9"},
      {u"đ\u4E2D", B({0x02, 0x3F, 0x00}), u"đ "},  // absent: index 0
      {u"\u02DC", B({0x01, 0xE6}), u"\u02DC"},
  };
  for (const Case& c : cases) {
    Bytes bytes = WrittenUTF(c.text);
    EXPECT_EQ(bytes, c.bytes);
    DataReader r(bytes);
    EXPECT_EQ(r.ReadUTF(), c.readBack);
  }
  // The repeated space at the table's end: encoded as its first occurrence.
  EXPECT_EQ(CharsetString::IndexOf(u' '), 0);
  EXPECT_EQ(CharsetString::CharAt(231), u' ');
}

TEST(CharsetStringTest, LengthLimitsAndModifiedUtf8Form) {
  // 255 is the largest count that one byte holds; a character more switches to the long form, with
  // 01 00 as its length.
  Bytes bytes255 = WrittenUTF(std::u16string(255, u'a'));
  ASSERT_EQ(bytes255.size(), 256u);
  EXPECT_EQ(bytes255[0], 0xFF);
  EXPECT_EQ(Bytes(bytes255.begin() + 1, bytes255.end()), Bytes(255, 0x2A));

  Bytes bytes256 = WrittenUTF(std::u16string(256, u'a'));
  EXPECT_EQ(bytes256, Testing::Concat(B({0x00, 0x01, 0x00}), Bytes(256, 0x61)));
  DataReader r(bytes256);
  EXPECT_EQ(r.ReadUTF(), std::u16string(256, u'a'));

  DataWriter w;
  // The euro sign takes three bytes, so 21846 of them make 65538, above the 65535 that the
  // two-byte length can hold. One sign fewer would just fit.
  EXPECT_THROW(w.WriteUTF(std::u16string(21846, u'\u20AC')), IOException);
}

TEST(CharsetStringTest, ShortOrEndedPayloads) {
  DataReader empty(Bytes{});
  EXPECT_EQ(empty.ReadUTF(), u"");
  // Five characters are announced and three are there: the text ends early and nothing is thrown.
  DataReader shortText(B({0x05, 0x2A, 0x2B, 0x2C}));
  EXPECT_EQ(shortText.ReadUTF(), u"aáà");
  // 0xE8 is 232, the first index past the table. Such a byte is read as the character with that
  // code.
  DataReader beyondTable(B({0x02, 0xE8, 0xF0}));
  EXPECT_EQ(beyondTable.ReadUTF(), u"\u00E8\u00F0");
}

TEST(DataReaderTest, ByteArraysAreCheckedAgainstTheBytesLeft) {
  DataWriter w;
  w.WriteByteArray(B({1, 2, 3}));
  w.WriteShort(0x1234);
  Bytes bytes = w.ToByteArray();
  EXPECT_EQ(bytes, B({0x00, 0x00, 0x00, 0x03, 1, 2, 3, 0x12, 0x34}));
  DataReader r(bytes);
  EXPECT_EQ(r.ReadByteArray(), B({1, 2, 3}));
  EXPECT_EQ(r.dis->ReadInt16(), 0x1234);

  Testing::LogCapture log;
  DataReader tooLong(B({0x00, 0x00, 0x00, 0x0A, 1, 2, 3, 4}));
  EXPECT_EQ(tooLong.ReadByteArray(), Bytes{});
  EXPECT_EQ(tooLong.dis->Available(), 4);  // nothing read after the length
  EXPECT_EQ(log.CountContaining("ReadByteArray"), 1);

  // A length of -1 throws, whereas one that is merely too large gives an empty array and a log
  // line.
  DataReader negative(B({0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_THROW(negative.ReadByteArray(), InvalidDataException);

  DataReader rest(B({7, 8, 9}));
  EXPECT_EQ(rest.ReadUnsignedByte(), 7);
  EXPECT_EQ(rest.ReadAvailable(), B({8, 9}));
}

// Every primitive of width n over 0 to n - 1 bytes sets the flag, gives zero and
// stays set; over exactly n bytes it reads the value and leaves the flag clear.
TEST(DataReaderTest, RanPastEndIsStickyForEveryShortPrimitive) {
  struct Case {
    const char* name;
    int width;
    std::function<int64_t(BigEndianReader&)> read;
  };
  const std::vector<Case> cases = {
      {"bool", 1, [](BigEndianReader& r) { return int64_t{r.ReadBoolean()}; }},
      {"sbyte", 1, [](BigEndianReader& r) { return int64_t{r.ReadSByte()}; }},
      {"byte", 1, [](BigEndianReader& r) { return int64_t{r.ReadByte()}; }},
      {"short", 2, [](BigEndianReader& r) { return int64_t{r.ReadInt16()}; }},
      {"ushort", 2, [](BigEndianReader& r) { return int64_t{r.ReadUnsignedShort()}; }},
      {"int", 4, [](BigEndianReader& r) { return int64_t{r.ReadInt32()}; }},
      {"long", 8, [](BigEndianReader& r) { return r.ReadInt64(); }},
  };
  for (const Case& c : cases) {
    for (int left = 0; left < c.width; ++left) {
      SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(left) + " bytes left");
      DataReader r(Bytes(static_cast<size_t>(left), 0x00));
      EXPECT_EQ(c.read(*r.dis), 0);
      EXPECT_TRUE(r.RanPastEnd());
      // The second read proves that the flag stays set and the result stays zero.
      EXPECT_EQ(c.read(*r.dis), 0);
      EXPECT_TRUE(r.RanPastEnd());
    }
    SCOPED_TRACE(std::string(c.name) + " to the exact end");
    // Filled with ones so that a full read of any width differs from the zero of a failed one.
    DataReader exact(Bytes(static_cast<size_t>(c.width), 0x01));
    EXPECT_NE(c.read(*exact.dis), 0);
    EXPECT_FALSE(exact.RanPastEnd());
    EXPECT_EQ(exact.Available(), 0);
  }
}

TEST(DataReaderTest, RanPastEndCoversStringsAndRefusedByteArrays) {
  Testing::LogCapture log;
  DataReader refused(B({0x00, 0x00, 0x00, 0x0A, 1, 2}));
  EXPECT_EQ(refused.ReadByteArray(), Bytes{});
  // The flag is set although the two bytes after the length were left unread: a refused array
  // counts as running past the end.
  EXPECT_TRUE(refused.RanPastEnd());

  DataReader fitting(B({0x00, 0x00, 0x00, 0x02, 1, 2}));
  EXPECT_EQ(fitting.ReadByteArray(), B({1, 2}));
  EXPECT_FALSE(fitting.RanPastEnd());

  DataReader cutText(B({0x05, 0x2A}));
  EXPECT_EQ(cutText.ReadUTF(), u"a");
  EXPECT_TRUE(cutText.RanPastEnd());

  DataReader noText(Bytes{});
  EXPECT_EQ(noText.ReadUTF(), u"");
  EXPECT_TRUE(noText.RanPastEnd());

  // The long form announces three bytes and holds one.
  DataReader cutUtf8(B({0x00, 0x00, 0x03, 0x41}));
  cutUtf8.ReadUTF();
  EXPECT_TRUE(cutUtf8.RanPastEnd());

  Bytes buffer(4);
  DataReader cutRead(B({1, 2, 3}));
  // Taking exactly the three bytes present leaves the flag clear; asking for one more sets it.
  cutRead.Read(buffer, 0, 3);
  EXPECT_FALSE(cutRead.RanPastEnd());
  cutRead.Read(buffer, 0, 1);
  EXPECT_TRUE(cutRead.RanPastEnd());

  DataReader wholeText(B({0x01, 0x2A}));
  EXPECT_EQ(wholeText.ReadUTF(), u"a");
  EXPECT_FALSE(wholeText.RanPastEnd());
}

}  // namespace
}  // namespace Nuvero::Game
