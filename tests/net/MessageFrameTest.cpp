/*
 * Pins down the wire format in both directions, byte by byte. On the sending side, Message picks a
 * plain, compressed or large frame by payload size and by what zlib gains, while movement frames
 * go out raw without a length. On the receiving side, a recorder feeds bytes to MessageReceiveTask
 * and keeps each event it publishes and the byte counts it reports. Damage inside a batch costs
 * one inner frame and a log line, whereas a bad length or an early end in the outer stream throws
 * to the caller.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "NetTestSupport.h"
#include "core/Errors.h"
#include "core/BigEndianReader.h"
#include "core/Message.h"
#include "net/MessageReceiveTask.h"
#include "net/MovementFrame.h"

namespace Nuvero::Game {
namespace {

using Testing::B;
using Testing::Bytes;
using Testing::Concat;

// Builds the frame through the same write calls a sender uses. If GetData gives nothing, the
// failure is recorded and an empty frame returned, so the caller's comparison fails without a
// crash.
Bytes FrameOf(int command, const Bytes& payload) {
  Message m(command);
  for (uint8_t b : payload) m.WriteByte(b);
  auto frame = m.GetData();
  EXPECT_TRUE(frame.has_value());
  return frame.value_or(Bytes{});
}

// A linear congruential generator with a fixed seed, so each run gets the same bytes. Bits 16 to
// 23 are used because the lowest bits of such a generator repeat after short cycles.
Bytes Pseudorandom(size_t n) {
  Bytes out(n);
  uint32_t x = 12345;
  for (auto& b : out) {
    x = x * 1103515245u + 12345u;
    b = static_cast<uint8_t>(x >> 16);
  }
  return out;
}

TEST(MessageFrameTest, ClientFrameKinds) {
  EXPECT_EQ(FrameOf(5, B({0x07})), B({0x05, 0x00, 0x01, 0x07}));
  // 99 zeros would shrink well, yet they go plain, while 100 zeros are compressed. This shows that
  // the size decides before any gain is considered.
  EXPECT_EQ(FrameOf(-3, Bytes(99, 0)), Concat(B({0xFD, 0x00, 0x63}), Bytes(99, 0)));
  EXPECT_EQ(FrameOf(5, Bytes(100, 0)), B({0xB0, 0x05, 0x00, 0x0C, 0x78, 0xDA, 0x63, 0x60, 0xA0, 0x3D, 0x00,
                                          0x00, 0x00, 0x64, 0x00, 0x01}));
  // Incompressible: the zlib stream plus 4 is not smaller, so it goes plain.
  Bytes noise = Pseudorandom(100);
  EXPECT_EQ(FrameOf(5, noise), Concat(B({0x05, 0x00, 0x64}), noise));
}

TEST(MessageFrameTest, CompressedBodyAbove32767GoesLarge) {
  Bytes payload = Pseudorandom(40000);
  Bytes frame = FrameOf(9, payload);
  // The random bytes do not shrink, so the body passes the limit. The 6 is the large header: the
  // 0x80 marker, the command and a four-byte length. Stopping here also protects the indexing
  // below.
  ASSERT_GT(frame.size(), 32767u + 6);
  EXPECT_EQ(frame[0], 0x80);
  EXPECT_EQ(frame[1], 0x09);
  uint32_t length =
      (uint32_t{frame[2]} << 24) | (uint32_t{frame[3]} << 16) | (uint32_t{frame[4]} << 8) | frame[5];
  ASSERT_EQ(length, frame.size() - 6);
  EXPECT_EQ(frame[6], 0x78);
  EXPECT_EQ(frame[7], 0xDA);
  Bytes inflated(payload.size());
  // uncompress reads this as the room available and overwrites it with the size it produced.
  uLongf size = inflated.size();
  ASSERT_EQ(uncompress(inflated.data(), &size, frame.data() + 6, length), Z_OK);
  EXPECT_EQ(inflated, payload);
}

TEST(MessageFrameTest, FrameIsTakenOnceAndReceivedMessagesHaveNone) {
  Message m(5);
  m.WriteUTF(u"");
  // An empty text is three zero bytes, so the payload length is 3.
  EXPECT_EQ(m.GetData(), B({0x05, 0x00, 0x03, 0x00, 0x00, 0x00}));
  // A message built from a payload is there to be read, so it has no frame to send.
  Message received(5, B({1}));
  EXPECT_EQ(received.GetData(), std::nullopt);
}

TEST(MovementFrameTest, RawMovementBytes) {
  // 300 is 0x012C and -2 is 0xFFFE, both high byte first. The point follows the command directly,
  // with no length field.
  EXPECT_EQ(MovementFrame::ToPoint(MovementFrame::WalkTo, 300, -2), B({0x7B, 0x01, 0x2C, 0xFF, 0xFE}));
  EXPECT_EQ(MovementFrame::ToPoint(MovementFrame::MoveTo, 1, 2), B({0xAC, 0x00, 0x01, 0x00, 0x02}));
  EXPECT_EQ(MovementFrame::ByStep(MovementFrame::MoveByY, -1), B({0xAD, 0xFF}));
  EXPECT_EQ(MovementFrame::ByStep(MovementFrame::WalkByX, 3), B({0x7D, 0x03}));
}

// Runs the decoder over bytes and records what it published.
struct Decoded {
  struct Event {
    ReceivedFrameKind kind;
    int cmd;
    Bytes payload;
  };
  std::vector<Event> events;
  int64_t received = 0;
  // The callbacks capture this Decoded, so it must stay where it was built: a copy would still
  // record into the old one. A kick brings no message, so its cmd stays 0 and its payload empty.
  MessageReceiveTask task{[this](ReceivedFrameKind kind, std::shared_ptr<Message> m) {
                            Event e{kind, 0, {}};
                            if (m) {
                              e.cmd = m->cmd;
                              e.payload = m->reader->ReadAvailable();
                            }
                            events.push_back(std::move(e));
                          },
                          [this](int64_t n) { received += n; }};

  // Reads until the source has nothing left. An exception from the decoder ends the loop and
  // reaches the test, with the events published before it still recorded.
  void Run(const std::shared_ptr<ByteSource>& source) {
    BigEndianReader reader(source);
    while (reader.Available() > 0) task.ReadSingleFrame(reader);
  }
  void Run(const Bytes& bytes) { Run(std::make_shared<MemoryStream>(bytes)); }
};

TEST(MessageReceiveTaskTest, ServerFrameKinds) {
  Decoded d;
  // Six frames back to back, so a frame that took too many or too few bytes would spoil the ones
  // after it. The first two both start with 0x7B, and the byte behind it tells them apart: 0xC6
  // leads to message -123, and 0x00 begins a movement point.
  d.Run(
      Concat(Concat(Concat(B({0x7B, 0xC6, 0x05}), B({0x7B, 0x00, 0x00, 0x00, 0x07, 0x00, 0x10, 0x00, 0x20})),
                    Concat(B({0xAA}), B({0xAC, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0xFF, 0xFF}))),
             Concat(B({0x80, 0x11, 0x00, 0x00, 0x00, 0x02, 0xAB, 0xCD}),
                    B({0x0A, 0x00, 0x0A, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}))));
  ASSERT_EQ(d.events.size(), 6u);
  EXPECT_EQ(d.events[0].kind, ReceivedFrameKind::Message);
  EXPECT_EQ(d.events[0].cmd, -123);
  EXPECT_EQ(d.events[0].payload, B({0xC6, 0x05}));
  EXPECT_EQ(d.events[1].kind, ReceivedFrameKind::CharMovePointWhileMoving);
  EXPECT_EQ(d.events[1].cmd, 0);
  EXPECT_EQ(d.events[1].payload, B({0x00, 0x00, 0x00, 0x07, 0x00, 0x10, 0x00, 0x20}));
  EXPECT_EQ(d.events[2].kind, ReceivedFrameKind::ServerKick);
  EXPECT_EQ(d.events[3].kind, ReceivedFrameKind::CharMovePoint);
  EXPECT_EQ(d.events[3].payload, B({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0xFF, 0xFF}));
  EXPECT_EQ(d.events[4].cmd, 0x11);
  EXPECT_EQ(d.events[4].payload, B({0xAB, 0xCD}));
  EXPECT_EQ(d.events[5].cmd, 10);
  EXPECT_EQ(d.events[5].payload, B({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Only the two frames with a length field count, 2 + 10 bytes; the movement points and the short
  // -123 message add nothing.
  EXPECT_EQ(d.received, 12);  // payload bytes only

  Message point(0, B({0x00, 0x00, 0x00, 0x07, 0x00, 0x10, 0x00, 0x20}));
  EXPECT_EQ(point.ReadInt(), 7);
  EXPECT_EQ(point.ReadShort(), 16);
  EXPECT_EQ(point.ReadShort(), 32);
}

TEST(MessageReceiveTaskTest, KickConsumesOneByte) {
  Decoded d;
  // The bytes after 0xAA could pass for a frame of their own, so the three left over prove that a
  // kick has no length or payload.
  BigEndianReader reader(B({0xAA, 0x05, 0x00, 0x00}));
  d.task.ReadSingleFrame(reader);
  ASSERT_EQ(d.events.size(), 1u);
  EXPECT_EQ(d.events[0].kind, ReceivedFrameKind::ServerKick);
  EXPECT_EQ(reader.Available(), 3);
}

TEST(MessageReceiveTaskTest, CompressedFrames) {
  Decoded d;
  // The server's compressed frame has a four-byte length, where the client's has two. The first
  // body is the 12-byte stream that inflates to 100 zeros.
  d.Run(Concat(B({0xB0, 0x05, 0x00, 0x00, 0x00, 0x0C, 0x78, 0xDA, 0x63, 0x60, 0xA0, 0x3D, 0x00, 0x00, 0x00,
                  0x64, 0x00, 0x01}),
               // Not a zlib stream, then a zlib header over corrupt deflate data.
               B({0xB0, 0x06, 0x00, 0x00, 0x00, 0x04, 0xDE, 0xAD, 0xBE, 0xEF,
                  0xB0, 0x07, 0x00, 0x00, 0x00, 0x04, 0x78, 0x9C, 0xFF, 0xFF})));
  ASSERT_EQ(d.events.size(), 3u);
  EXPECT_EQ(d.events[0].cmd, 5);
  EXPECT_EQ(d.events[0].payload, Bytes(100, 0));
  EXPECT_EQ(d.events[1].cmd, 6);
  // A body that cannot be inflated is delivered as it came and does not end the stream.
  EXPECT_EQ(d.events[1].payload, B({0xDE, 0xAD, 0xBE, 0xEF}));
  EXPECT_EQ(d.events[2].cmd, 7);
  EXPECT_EQ(d.events[2].payload, B({0x78, 0x9C, 0xFF, 0xFF}));
}

// Inner frames 05 00 01 07 | 0A 00 02 41 42 | AA, zlib level 9.
const Bytes kThreeFrames = B({0x78, 0xDA, 0x63, 0x65, 0x60, 0x64, 0xE7, 0x62, 0x60, 0x72, 0x74, 0x5A, 0x05,
                              0x00, 0x02, 0xAA, 0x01, 0x47});

TEST(MessageReceiveTaskTest, BatchOfThreeFrames) {
  Decoded d;
  // The batch header is a two-byte frame count, here 3, and a two-byte size of the compressed
  // body, 0x12 = 18.
  d.Run(Concat(B({0xB1, 0x00, 0x03, 0x00, 0x12}), kThreeFrames));
  ASSERT_EQ(d.events.size(), 3u);
  EXPECT_EQ(d.events[0].cmd, 5);
  EXPECT_EQ(d.events[0].payload, B({0x07}));
  EXPECT_EQ(d.events[1].cmd, 10);
  EXPECT_EQ(d.events[1].payload, B({0x41, 0x42}));
  EXPECT_EQ(d.events[2].kind, ReceivedFrameKind::ServerKick);
  EXPECT_EQ(d.received, 18);  // the batch body; inner frames are not counted again
}

TEST(MessageReceiveTaskTest, BatchStopsWhereItsDataEnds) {
  Testing::LogCapture log;
  Decoded d;
  d.Run(Concat(B({0xB1, 0x00, 0x05, 0x00, 0x12}), kThreeFrames));
  EXPECT_EQ(d.events.size(), 3u);
  EXPECT_EQ(log.CountContaining("[Nuvero-Receive] Batch báo 5 frame nhưng dữ liệu hết sau 3 frame."), 1);
  // A single line in total: running out of data ends the batch and is not logged again for each
  // frame that never came.
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(MessageReceiveTaskTest, BrokenInnerFrameIsSkippedWithItsLogLine) {
  // Inner frames 05 00 01 07 | 80 06 FF FF FF FF (negative length) | 09 00 00.
  Testing::LogCapture log;
  Decoded d;
  d.Run(B({0xB1, 0x00, 0x03, 0x00, 0x13, 0x78, 0xDA, 0x63, 0x65, 0x60, 0x64, 0x6F,
           0x60, 0xFB, 0x0F, 0x04, 0x9C, 0x0C, 0x0C, 0x00, 0x1B, 0x54, 0x04, 0x99}));
  // The reader has already passed the six bytes of the broken header, so it stands at the start of
  // the third frame, which is still delivered.
  ASSERT_EQ(d.events.size(), 2u);
  EXPECT_EQ(d.events[0].cmd, 5);
  EXPECT_EQ(d.events[1].cmd, 9);
  EXPECT_EQ(d.events[1].payload, Bytes{});
  EXPECT_EQ(log.CountContaining("[Nuvero-Receive] Bỏ qua lỗi đọc frame 2/3 trong batch: "), 1);
}

TEST(MessageReceiveTaskTest, OversizedFrameIsFatalWithoutAllocating) {
  Testing::LogCapture log;
  Decoded d;
  // 0x02000001 = 33554433 bytes announced on a socket that holds none of them.
  auto socket = std::make_shared<Testing::SocketLikeSource>(B({0x80, 0x05, 0x02, 0x00, 0x00, 0x01}));
  // The size is checked before the body is read; otherwise this would end as a closed stream,
  // since no body follows. The announced length is one byte more than 32 MiB.
  EXPECT_THROW(d.Run(socket), InvalidDataException);
  EXPECT_EQ(log.CountContaining("33554433"), 1);
  EXPECT_TRUE(d.events.empty());

  // FF FF FF FF reads as -1. In an outer frame this is fatal, unlike in a batch, where just the
  // inner frame is lost.
  auto negative = std::make_shared<Testing::SocketLikeSource>(B({0xB0, 0x05, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_THROW(d.Run(negative), InvalidDataException);
}

TEST(MessageReceiveTaskTest, SocketClosingMidFrameIsEndOfStream) {
  Testing::LogCapture log;
  Decoded d;
  // The header promises four bytes and one arrives. The partial frame is not published.
  auto socket = std::make_shared<Testing::SocketLikeSource>(B({0x05, 0x00, 0x04, 0x01}));
  EXPECT_THROW(d.Run(socket), EndOfStreamException);
  EXPECT_TRUE(d.events.empty());
}

TEST(MessageReceiveTaskTest, InnerFrameLongerThanTheBatchIsSkipped) {
  // Inner frames: 05 00 01 07 | 06 00 09 01 02 (announces 9, holds 2).
  Testing::LogCapture log;
  Bytes inner = B({0x05, 0x00, 0x01, 0x07, 0x06, 0x00, 0x09, 0x01, 0x02});
  Decoded d;
  // Calls the batch reader directly with inner frames that are already inflated. The declared 9
  // bytes exceed the 2 that remain, so the second frame is dropped and the first is kept.
  d.task.ReadBatch(inner, 2);
  ASSERT_EQ(d.events.size(), 1u);
  EXPECT_EQ(log.CountContaining("frame 2/2"), 1);
}

}  // namespace
}  // namespace Nuvero::Game
