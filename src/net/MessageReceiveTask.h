#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/BigEndianReader.h"
#include "core/Message.h"
#include "core/Zlib.h"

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
  void ReadBatch(std::vector<uint8_t> frames, int frameCount);
  std::shared_ptr<Message> ReadMovePoint(BigEndianReader& input);
  std::shared_ptr<Message> ReadMovePointWithFirstByte(BigEndianReader& input, uint8_t firstByte);
  void Publish(ReceivedFrameKind kind, std::shared_ptr<Message> message);

 private:
  std::vector<uint8_t> ReadPayload(BigEndianReader& input, int64_t length, bool insideBatch);
  // The inflated bytes, or the bytes as they came when they are not a valid
  // zlib stream or would inflate past what is left of the budget.
  std::vector<uint8_t> InflateOrKeep(std::vector<uint8_t> data);

  Publisher publish;
  ReceivedBytesCounter addReceivedBytes;
  int batchDepth = 0;
  size_t inflateBudget = MaxInflatedLength;
};

}  // namespace Nuvero::Game
