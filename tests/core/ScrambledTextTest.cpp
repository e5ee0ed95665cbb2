/*
 * Checks the stored-text format that Utils writes through ScrambledText, the digest and Base64
 * helpers beneath it, and the unlocking of packed images, zlib data and audio. The scrambling key
 * is static state, so the scramble tests run in a fixture that sets "abc" and puts the default
 * back. Decoding failures of text show up as an empty optional, while resource bytes that cannot
 * be unlocked or inflated come back unchanged.
 */
#include "core/ScrambledText.h"

#include <gtest/gtest.h>

#include "core/Utils.h"

using Nuvero::Game::ScrambledText;
using Nuvero::Game::Utils;
using Bytes = std::vector<uint8_t>;

namespace {

class ScrambleTest : public ::testing::Test {
 protected:
  void SetUp() override { ScrambledText::SetKey("abc"); }
  // The key outlives the test, so without this step later tests would run with whichever key was
  // set last.
  void TearDown() override { ScrambledText::SetKey(ScrambledText::kDefaultAppKey); }
};

Bytes Png(size_t size) {
  Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // Filler bytes equal their index (modulo 256), so a block that is dropped or left reversed
  // changes the comparison.
  for (size_t i = png.size(); i < size; ++i) png.push_back(static_cast<uint8_t>(i));
  return png;
}

TEST(UtilsDigests, Md5AndBase64) {
  EXPECT_EQ(Utils::Md5Hex(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Utils::Md5Hex(std::string_view("abc")), "900150983cd24fb0d6963f7d28e17f72");
  // UTF-16 text is hashed over its UTF-8 bytes: U+0111 becomes C4 91.
  EXPECT_EQ(Utils::Md5Hex(u"đ"), Utils::Md5Hex(std::string_view("\xC4\x91")));
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Utils::Base64Encode(Bytes(plain.begin(), plain.end())), encoded);
    EXPECT_EQ(Utils::Base64Decode(encoded), Bytes(plain.begin(), plain.end()));
  }
  // In turn: wrong length, too much padding, data after padding, a character outside the alphabet,
  // and padding before a data character. Empty input is not an error; it decodes to empty bytes.
  for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9*", "Zm=v"})
    EXPECT_FALSE(Utils::Base64Decode(bad)) << bad;
}

TEST_F(ScrambleTest, StoredFormIsKeyedAndShifted) {
  EXPECT_EQ(Utils::EncodeString(u"hi"), u"ZGVmZEpuQA==#");
  EXPECT_EQ(Utils::DecodeString(u"ZGVmZEpuQA==#"), u"hi");
  ScrambledText::SetKey("K3y");
  EXPECT_EQ(Utils::DecodeString(u"TjZ8V2hKOXVbVGpkNW1reHRvNEx9SE4=#"), u"Mật khẩu#1\n");
}

TEST_F(ScrambleTest, RoundTripsKeepTheTextExactly) {
  const std::u16string texts[] = {
      u"",
      u"password",
      u"mật#khẩu##",  // "#" stays "#"
      u"abc",         // the key text itself
      u"xxabcxxabc",  // the key text inside
      u"line1\nline2\r\n",
      std::u16string(200, u'ư'),  // several stored lines
  };
  for (const auto& text : texts) {
    const auto stored = Utils::EncodeString(text);
    ASSERT_TRUE(stored.has_value());
    // Even the empty text ends with the line mark, so a stored value is never empty.
    EXPECT_EQ(stored->back(), u'#');
    EXPECT_EQ(Utils::DecodeString(*stored), text);
  }
  // A key whose text turns up inside the inner Base64 ("aGk=" is Base64 of "hi").
  ScrambledText::SetKey("aGk");
  EXPECT_EQ(Utils::DecodeString(*Utils::EncodeString(u"hi")), u"hi");
}

TEST_F(ScrambleTest, LinesOf76AndTolerantDecoding) {
  const std::u16string stored = *Utils::EncodeString(std::u16string(100, u'x'));
  const size_t firstMark = stored.find(u'#');
  EXPECT_EQ(firstMark, 76u);
  std::u16string crlf, bare;
  // The same text is rebuilt twice, with CR LF in place of each mark and with no breaks at all.
  // Both must decode, so the marks carry no data.
  for (char16_t c : stored) {
    if (c == u'#') {
      crlf += u"\r\n";
    } else {
      crlf += c;
      bare += c;
    }
  }
  EXPECT_EQ(Utils::DecodeString(crlf), std::u16string(100, u'x'));
  EXPECT_EQ(Utils::DecodeString(bare), std::u16string(100, u'x'));
}

TEST_F(ScrambleTest, FailuresGiveNothing) {
  EXPECT_FALSE(Utils::DecodeString(u"not base64!").has_value());
  EXPECT_FALSE(Utils::DecodeString(u"ümlaut").has_value());
  const std::u16string stored = *Utils::EncodeString(u"secret");
  // The key is not stored as a separate hint to the reader: changing it between writing and
  // reading must give no value rather than garbled text.
  ScrambledText::SetKey("other");
  EXPECT_FALSE(Utils::DecodeString(stored).has_value());  // written with another key
}

TEST(ResourceUnlock, LockedImageForms) {
  const Bytes png = Png(80);
  EXPECT_EQ(Utils::DescrambleResource(png), png);
  EXPECT_EQ(Utils::DescrambleResource({1, 2, 3}), (Bytes{1, 2, 3}));

  // The first 51 bytes hold no marker here. The JPEG signature at offset 51 is enough for them to
  // be cut off, leaving 5 of the 56 bytes.
  Bytes prefixed(51, 0x11);
  prefixed.insert(prefixed.end(), {0xFF, 0xD8, 0xFF, 0xE0, 0x00});
  EXPECT_EQ(Utils::DescrambleResource(prefixed), (Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0x00}));

  Bytes marked = {'N', 'U', 'V', 'E', '_', 'R', 'O', '_', 'L', 'O', 'C', 'K'};
  marked.resize(51, 0);
  Bytes reversedPng = png;
  // Only the first 51 bytes are turned round; the other 29 of the 80 stay in place. The
  // signature's first byte, 0x89, ends up at index 50.
  std::reverse(reversedPng.begin(), reversedPng.begin() + 51);
  Bytes markedReversed = marked;
  markedReversed.insert(markedReversed.end(), reversedPng.begin(), reversedPng.end());
  // Two steps have to be undone in order: the 51-byte prefix is removed first, then the next 51
  // bytes are reversed back.
  EXPECT_EQ(Utils::DescrambleResource(markedReversed), png);
  EXPECT_EQ(Utils::DescrambleResource(reversedPng), png);  // same length, restored

  // 51 bytes not starting with a signature whose bytes 49 and 50 are 0xD8 0xFF.
  Bytes reversedJpeg(51, 0x22);
  // Reversal sends index 50 to 0 and 49 to 1, so the result starts with FF D8. An input of exactly
  // 51 bytes is long enough.
  reversedJpeg[50] = 0xFF;
  reversedJpeg[49] = 0xD8;
  const Bytes restored = Utils::DescrambleResource(reversedJpeg);
  EXPECT_EQ(restored[0], 0xFF);
  EXPECT_EQ(restored[1], 0xD8);
  // With 40 bytes there is no full 51-byte block to cut or reverse, so the input is returned as it
  // is.
  const Bytes plain40(40, 0x33);
  EXPECT_EQ(Utils::DescrambleResource(plain40), plain40);
}

TEST(ResourceUnlock, InflatesZlibStreams) {
  const Bytes hello = {0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x07, 0x00, 0x06, 0x2c, 0x02, 0x15};
  EXPECT_EQ(Utils::UnlockAndInflateIfNeeded(hello), (Bytes{'h', 'e', 'l', 'l', 'o'}));
  EXPECT_EQ(Utils::InflateByteArray(hello), (Bytes{'h', 'e', 'l', 'l', 'o'}));
  // A locked zlib stream: 51-byte marker prefix, then the stream.
  Bytes locked = {'N', 'U', 'V', 'E', '_', 'R', 'O', '_', 'L', 'O', 'C', 'K'};
  locked.resize(51, 0);
  locked.insert(locked.end(), hello.begin(), hello.end());
  EXPECT_EQ(Utils::UnlockAndInflateIfNeeded(locked), (Bytes{'h', 'e', 'l', 'l', 'o'}));

  // A first byte of 0x78 alone does not make a stream: when inflating fails, the caller gets the
  // original bytes, not a partial result. The truncated stream below follows the same rule.
  const Bytes notZlib = {0x78, 0x01, 0x02, 0x03};
  EXPECT_EQ(Utils::UnlockAndInflateIfNeeded(notZlib), notZlib);
  const Bytes truncated(hello.begin(), hello.begin() + 6);
  EXPECT_EQ(Utils::InflateByteArray(truncated), truncated);
  EXPECT_EQ(Utils::InflateByteArray({0x79}), (Bytes{0x79}));
  EXPECT_TRUE(Utils::UnlockAndInflateIfNeeded({}).empty());
  EXPECT_EQ(Utils::UnlockAndInflateIfNeeded({'a', 'b', 'c', 'd'}), (Bytes{'a', 'b', 'c', 'd'}));
}

TEST(ResourceUnlock, AudioOffset) {
  EXPECT_FALSE(Utils::DescrambleAudio(std::nullopt).has_value());
  // Each byte is lowered by 3 modulo 256: 3 gives 0, 4 gives 1, and 0 wraps to 253. A missing clip
  // stays missing.
  EXPECT_EQ(Utils::DescrambleAudio(Bytes{3, 4, 0}), (Bytes{0, 1, 253}));
}

}  // namespace
