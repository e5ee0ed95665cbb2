/*
 * Checks the byte layout and the edge cases of the big-endian writer and reader and of the
 * modified UTF-8 they use for strings. Writer tests collect the output in a memory stream and
 * compare it byte by byte, and the string cases are read back as well. The reader is tested over
 * two kinds of input that end differently: bytes in memory go on as zeros, while a socket-like
 * source raises an error and logs a warning. The last test covers who closes the underlying
 * stream.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "NetTestSupport.h"
#include "core/Errors.h"
#include "core/BigEndianReader.h"
#include "core/BigEndianWriter.h"
#include "core/ModifiedUtf8.h"

namespace Nuvero::Game {
namespace {

using Testing::B;
using Testing::Bytes;

// Runs `write` on a fresh stream and returns all it produced. The writer is neither flushed nor
// disposed before the bytes are taken, so each write has to reach the sink at once.
Bytes Written(const std::function<void(BigEndianWriter&)>& write) {
  auto sink = std::make_shared<MemoryStream>();
  BigEndianWriter w(sink);
  write(w);
  return sink->ToArray();
}

TEST(BigEndianWriterTest, PrimitivesAreBigEndianAndNaNIsCanonical) {
  Bytes bytes = Written([](BigEndianWriter& w) {
    w.WriteBoolean(true);
    w.WriteInt16(-2);
    w.WriteInt32(0x01020304);
    w.WriteInt64(-0x0102030405060708LL);
    w.WriteSingle(std::numeric_limits<float>::quiet_NaN());
    // The sign of this NaN must be lost: it is written as 7F F8 and six zero bytes, the same as a
    // positive one.
    w.WriteDouble(-std::numeric_limits<double>::quiet_NaN());
    w.WriteSingle(1.0f);
  });
  EXPECT_EQ(bytes,
            B({0x01, 0xFF, 0xFE, 0x01, 0x02, 0x03, 0x04, 0xFE, 0xFD, 0xFC, 0xFB, 0xFA, 0xF9, 0xF8, 0xF8, 0x7F,
               0xC0, 0x00, 0x00, 0x7F, 0xF8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3F, 0x80, 0x00, 0x00}));
}

TEST(BigEndianWriterTest, ModifiedUtf8Strings) {
  struct Case {
    std::u16string text;
    Bytes bytes;
  };
  // The two-byte prefix counts encoded bytes, not characters. A zero character becomes C0 80, so
  // no zero byte appears in the text. A character outside the basic plane is written as its two
  // surrogates of three bytes each, so the last case has 1 + 3 + 3 = 7 bytes.
  const Case cases[] = {
      {u"", B({0x00, 0x00})},
      {std::u16string(1, u'\0'), B({0x00, 0x02, 0xC0, 0x80})},
      {u"\u00E9", B({0x00, 0x02, 0xC3, 0xA9})},
      {u"\u20AC", B({0x00, 0x03, 0xE2, 0x82, 0xAC})},
      {u"A\U0001F600", B({0x00, 0x07, 0x41, 0xED, 0xA0, 0xBD, 0xED, 0xB8, 0x80})},
  };
  for (const Case& c : cases) {
    Bytes bytes = Written([&](BigEndianWriter& w) { w.WriteModifiedUtf8(c.text); });
    EXPECT_EQ(bytes, c.bytes);
    BigEndianReader r(bytes);
    EXPECT_EQ(r.ReadModifiedUtf8(), c.text);
  }
}

TEST(BigEndianWriterTest, EncodingOf65535BytesIsWrittenAnd65536Refused) {
  // 21845 three-byte units are 65535 bytes; one more ASCII unit makes 65536.
  std::u16string longest(21845, u'\u20AC');
  auto sink = std::make_shared<MemoryStream>();
  BigEndianWriter w(sink);
  w.WriteModifiedUtf8(longest);
  // 65535 encoded bytes plus the two of the length prefix, which is then at its highest value, FF
  // FF.
  ASSERT_EQ(sink->Length(), 65537u);
  EXPECT_EQ(sink->Data()[0], 0xFF);
  EXPECT_EQ(sink->Data()[1], 0xFF);

  auto sink2 = std::make_shared<MemoryStream>();
  BigEndianWriter w2(sink2);
  try {
    w2.WriteModifiedUtf8(longest + u"a");
    FAIL() << "no error";
  } catch (const IOException& e) {
    EXPECT_STREQ(e.what(), "encoded string too long: 65536 bytes");
  }
  // The length has to be checked before anything is written. A prefix sent ahead of the error
  // would leave the stream broken for whatever follows.
  EXPECT_EQ(sink2->Length(), 0u);
  EXPECT_EQ(w2.Size(), 0);
}

TEST(ModifiedUtf8Test, MalformedInputErrors) {
  struct Case {
    Bytes bytes;
    const char* message;
  };
  // Input that stops inside a character has a message of its own. A bad first byte is reported at
  // its own offset, as with F0 at 1, while both cases with a bad following byte report 2.
  const Case cases[] = {
      {B({0xC3}), "malformed input: partial character at end"},
      {B({0xE2, 0x82}), "malformed input: partial character at end"},
      {B({0xC3, 0x41}), "malformed input around byte 2"},
      {B({0x80}), "malformed input around byte 0"},
      {B({0x41, 0xF0, 0x80}), "malformed input around byte 1"},
      {B({0xE2, 0x41, 0x41}), "malformed input around byte 2"},
  };
  for (const Case& c : cases) {
    try {
      ModifiedUtf8::GetString(c.bytes, 0, static_cast<int>(c.bytes.size()));
      ADD_FAILURE() << c.message;
    } catch (const EndOfStreamException&) {
      // Caught ahead of IOException so that running out of input cannot pass for the expected
      // format error.
      ADD_FAILURE() << "end of stream instead of format error";
    } catch (const IOException& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(BigEndianReaderTest, MemoryReadsPastTheEndAsZeros) {
  BigEndianReader r(B({0x12, 0x34}));
  // The two missing bytes count as zeros in the low half. The string read further down therefore
  // sees length 0 and comes back empty; only Read() reveals the end, with -1.
  EXPECT_EQ(r.ReadInt32(), 0x12340000);
  EXPECT_EQ(r.ReadInt64(), 0);
  EXPECT_FALSE(r.ReadBoolean());
  EXPECT_EQ(r.ReadModifiedUtf8(), u"");
  EXPECT_EQ(r.Read(), -1);
}

TEST(BigEndianReaderTest, SocketEndRaisesEndOfStreamAfterWarning) {
  Testing::LogCapture log;
  BigEndianReader r(std::make_shared<Testing::SocketLikeSource>(B({0x12, 0x34})));
  try {
    // Four bytes are requested and two arrive, so "remaining" in the message is the number still
    // lacking. Those two are used up by the failed read, which is why ReadByte() below lacks its
    // single byte.
    r.ReadInt32();
    FAIL() << "no error";
  } catch (const EndOfStreamException& e) {
    EXPECT_STREQ(e.what(),
                 "Attempted to read past the end of the stream (requested=4, remaining=2, available=0)");
  }
  ASSERT_EQ(log.CountContaining(
                "[Nuvero-IO] EndOfStreamException tại BigEndianReader: cần 4 bytes, còn thiếu 2 bytes"),
            1);
  EXPECT_THROW(r.ReadByte(), EndOfStreamException);
  EXPECT_EQ(log.CountContaining("cần 1 byte, còn thiếu 1 byte"), 1);
}

TEST(BigEndianReaderTest, BooleanSkipAvailableAndRanges) {
  BigEndianReader r(B({0x02, 0x00, 0x00, 0x00, 0x07}));
  // Any nonzero byte such as 0x02 reads as true, not only 1.
  EXPECT_TRUE(r.ReadBoolean());
  EXPECT_EQ(r.Available(), 4);
  EXPECT_EQ(r.SkipBytes(0), 0);
  EXPECT_EQ(r.SkipBytes(-1), 0);
  EXPECT_EQ(r.SkipBytes(3), 3);
  // Skipping stops at the end and returns what was really skipped, here 1 of 5.
  EXPECT_EQ(r.SkipBytes(5), 1);
  EXPECT_EQ(r.Available(), 0);

  Bytes buffer(4);
  // Offset 2 plus count 3 is 5, beyond the buffer of 4. The reader is already at its end, so the
  // range must be checked before the end is reported.
  EXPECT_THROW(r.Read(buffer, 2, 3), ArgumentOutOfRangeException);
  EXPECT_THROW(r.Read(buffer, -1, 1), ArgumentOutOfRangeException);
  // A request for zero bytes gives 0 even at the end, where any larger one gives -1.
  EXPECT_EQ(r.Read(buffer, 0, 0), 0);
  EXPECT_EQ(r.Read(buffer, 0, 4), -1);

  BigEndianReader socket(std::make_shared<Testing::SocketLikeSource>(Bytes(3000, 1)));
  EXPECT_EQ(socket.SkipBytes(2500), 2500);
  EXPECT_EQ(socket.SkipBytes(2500), 500);
  EXPECT_EQ(socket.Available(), 0);

  BigEndianReader provided(std::make_shared<MemoryStream>(),
                           BigEndianReader::AvailableProvider([] { return -5; }));
  // A negative count from the provider is raised to 0.
  EXPECT_EQ(provided.Available(), 0);
}

TEST(BigEndianStreamTest, LeaveOpenAndRepeatedDispose) {
  auto source = std::make_shared<Testing::SocketLikeSource>(B({1}));
  {
    // With `true` the reader leaves the source open, so the same source can serve the second
    // reader, which closes it by default.
    BigEndianReader r(source, true);
    r.Dispose();
    EXPECT_FALSE(source->closed);
  }
  BigEndianReader r(source);
  r.Dispose();
  r.Dispose();
  EXPECT_TRUE(source->closed);
  EXPECT_THROW(BigEndianReader(std::shared_ptr<ByteSource>()), ArgumentNullException);
  EXPECT_THROW(BigEndianWriter(std::shared_ptr<ByteSink>()), ArgumentNullException);
}

}  // namespace
}  // namespace Nuvero::Game
