#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/BigEndianReader.h"
#include "core/Message.h"
#include "core/Zlib.h"
#include "core/ZlibInflater.h"

namespace Nuvero::Game {

// What one server frame turns into. The values are those of the session's
// event kinds, so the connection hands them on unchanged.
enum class ReceivedFrameKind : int {
  Message = 0,
  ServerKick = 1,
  CharMovePoint = 2,
  CharMovePointWhileMoving = 3
};

// The frame readers of the receive thread: cuts the server's byte stream into
// frames and publishes each as a message, a move point or a kick.
//
// Server frames, told by the first byte m:
//   7B C6 b                     message -123 with payload C6 b
//   7B c + 7 bytes              move point while moving (8-byte record from c)
//   80 cmd s32-length payload   message, payload as it is
//   AA                          server kick
//   AC + 8 bytes                move point
//   B0 cmd s32-length zlib      message, payload inflated
//   B1 s16-count u16-length zlib  batch: the inflated bytes hold count frames
//   any other m: u16-length payload   message with command m
//
// A frame that announces more than MaxFrameLength bytes (or a negative length)
// is a fatal frame error: it is logged and raised as InvalidDataException
// without allocating, and the connection closes on it. Inside a batch the same
// error only skips that inner frame.
class MessageReceiveTask {
 public:
  using Publisher = std::function<void(ReceivedFrameKind, std::shared_ptr<Message>)>;
  using ReceivedBytesCounter = std::function<void(int64_t)>;
  // Told true once the first byte of a top-level frame has arrived and false once the
  // frame is read whole.
  using FrameTracker = std::function<void(bool inFrame)>;

  static constexpr int MovePointPayloadLength = 8;
  static constexpr int32_t MaxFrameLength = 33554432;
  // Everything one top-level frame inflates, batches and their inner frames
  // together; past it the input counts as invalid.
  static constexpr size_t MaxInflatedLength = Zlib::MaxInflatedSize;
  // Batches inside batches deeper than this are refused (they bound the stack).
  static constexpr int MaxBatchDepth = 8;

  explicit MessageReceiveTask(Publisher publish, ReceivedBytesCounter addReceivedBytes = nullptr);

  void ReadFrame(BigEndianReader& input, bool insideBatch);
  void ReadSingleFrame(BigEndianReader& input) { ReadFrame(input, false); }
  void ReadBatch(std::vector<uint8_t> frames, int frameCount) {
    ReadBatch(std::span<const uint8_t>(frames), frameCount);
  }
  // Reads the frames in place: `frames` stays alive and unchanged until it returns.
  void ReadBatch(std::span<const uint8_t> frames, int frameCount);
  std::shared_ptr<Message> ReadMovePoint(BigEndianReader& input);
  std::shared_ptr<Message> ReadMovePointWithFirstByte(BigEndianReader& input, uint8_t firstByte);
  void Publish(ReceivedFrameKind kind, std::shared_ptr<Message> message);
  void TrackFrames(FrameTracker tracker) { trackFrame = std::move(tracker); }

 private:
  void ReadFrameAfter(int8_t m, BigEndianReader& input, bool insideBatch);
  // Raises InvalidDataException (logged when fatal) for a length out of range
  // or beyond the bytes that in-memory input has left.
  void CheckLength(BigEndianReader& input, int64_t length, bool insideBatch) const;
  std::vector<uint8_t> ReadPayload(BigEndianReader& input, int64_t length, bool insideBatch);
  // The payload in place when the input is a batch's buffer, otherwise read
  // into this depth's read buffer.
  std::span<const uint8_t> ReadPayloadView(BigEndianReader& input, int64_t length, bool insideBatch);
  // The inflated bytes (in this depth's inflate buffer), or the bytes as they
  // came when they are not a valid zlib stream or would inflate past what is
  // left of the budget.
  std::span<const uint8_t> InflateOrKeep(std::span<const uint8_t> data);

  Publisher publish;
  ReceivedBytesCounter addReceivedBytes;
  FrameTracker trackFrame;
  int batchDepth = 0;
  size_t inflateBudget = MaxInflatedLength;
  // Kept for the connection's whole life: one inflate state, reset per stream,
  // and for each batch depth the buffers that frames at that depth reuse.
  ZlibInflater inflater;
  std::vector<uint8_t> readBuffers[MaxBatchDepth + 1];
  std::vector<uint8_t> inflateBuffers[MaxBatchDepth + 1];
};

}  // namespace Nuvero::Game
