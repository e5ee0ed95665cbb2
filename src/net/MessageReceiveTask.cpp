/*
 * Cuts a byte stream into frames and hands each result to the publisher. ReadFrame takes the first
 * byte, ReadFrameAfter chooses the layout by it, and a batch leads through ReadBatch back into
 * ReadFrame one level deeper. Payload views point into buffers kept per depth, so whatever goes
 * into a Message is copied first. An error at top level reaches the caller, while ReadBatch
 * catches errors of its inner frames. The buffers, depth and budget are unguarded members, so one
 * object serves one thread.
 */
#include "net/MessageReceiveTask.h"

#include <exception>
#include <string>

#include "core/Errors.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

namespace {
// These are the signed readings of the first byte: 0xB1 is 177 unsigned and 177 - 256 = -79 here.
constexpr int8_t kMovePointWhileMoving = 123;
// Kept unsigned because it is compared with a byte read as unsigned; as a signed value it would be
// -58 and never equal 198.
constexpr uint8_t kGeneralSubCommand = 0xC6;
constexpr int8_t kGeneralCommand = -123;
constexpr int8_t kLarge = -128;
constexpr int8_t kKick = -86;
constexpr int8_t kMovePoint = -84;
constexpr int8_t kCompressed = -80;
constexpr int8_t kBatch = -79;
}  // namespace

MessageReceiveTask::MessageReceiveTask(Publisher publish, ReceivedBytesCounter addReceivedBytes)
    : publish(std::move(publish)), addReceivedBytes(std::move(addReceivedBytes)) {}

// Without a publisher the result is dropped, but the frame's bytes have been consumed, so reading
// can go on.
void MessageReceiveTask::Publish(ReceivedFrameKind kind, std::shared_ptr<Message> message) {
  if (publish) publish(kind, std::move(message));
}

void MessageReceiveTask::CheckLength(BigEndianReader& input, int64_t length, bool insideBatch) const {
  // A length of 0 and one of exactly 33554432 pass; 33554433 does not. This runs before any buffer
  // is sized from the length.
  if (length < 0 || length > MaxFrameLength) {
    std::string line = "[Nuvero-Receive] Frame báo độ dài " + std::to_string(length) + " bytes (giới hạn " +
                       std::to_string(MaxFrameLength) + "): không đọc.";
    // Inside a batch the line is not logged here, since ReadBatch logs the skipped frame itself
    // and the connection stays open.
    if (!insideBatch) Log::Error(line + " Đóng kết nối.");
    throw InvalidDataException("frame length " + std::to_string(length) + " out of range");
  }
  // Data in memory says how much is left: a length beyond it is a broken frame.
  if (auto left = input.BaseStream()->Remaining(); left && length > *left) {
    throw InvalidDataException("frame length " + std::to_string(length) + " exceeds the " +
                               std::to_string(*left) + " bytes left");
  }
}

std::vector<uint8_t> MessageReceiveTask::ReadPayload(BigEndianReader& input, int64_t length,
                                                     bool insideBatch) {
  // The view points into the batch's bytes, which are reused later, so the payload is copied into
  // a vector that the message can own.
  if (insideBatch) {
    const std::span<const uint8_t> bytes = ReadPayloadView(input, length, insideBatch);
    return {bytes.begin(), bytes.end()};
  }
  CheckLength(input, length, insideBatch);
  std::vector<uint8_t> payload(static_cast<size_t>(length));
  input.ReadFully(payload);
  // Counts payload bytes without the frame header, and only at top level: inner frames were
  // already counted as part of their batch's payload.
  if (addReceivedBytes) addReceivedBytes(length);
  return payload;
}

std::span<const uint8_t> MessageReceiveTask::ReadPayloadView(BigEndianReader& input, int64_t length,
                                                             bool insideBatch) {
  CheckLength(input, length, insideBatch);
  std::span<const uint8_t> bytes;
  if (auto* view = dynamic_cast<MemoryView*>(input.BaseStream().get())) {
    bytes = view->Take(static_cast<size_t>(length));
  } else {
    // Each depth has its own buffer because a batch that was not inflated is still being read from
    // here while its inner frames, one level deeper, are handled. The returned view holds only
    // until the next read at the same depth.
    std::vector<uint8_t>& buffer = readBuffers[batchDepth];
    buffer.resize(static_cast<size_t>(length));
    if (insideBatch) {
      if (length > 0) input.Read(buffer);
    } else {
      input.ReadFully(buffer);
    }
    bytes = buffer;
  }
  if (!insideBatch && addReceivedBytes) addReceivedBytes(length);
  return bytes;
}

std::span<const uint8_t> MessageReceiveTask::InflateOrKeep(std::span<const uint8_t> data) {
  std::vector<uint8_t>& out = inflateBuffers[batchDepth];
  try {
    // The input never lies in the output buffer: it is in a read buffer or in the inflate buffer
    // of the level above. The budget shrinks only on success, so bytes that fail to inflate cost
    // nothing.
    inflater.Inflate(data, out, inflateBudget);
    inflateBudget -= out.size();
    return out;
  } catch (const std::exception&) {
    return data;
  }
}

std::shared_ptr<Message> MessageReceiveTask::ReadMovePoint(BigEndianReader& input) {
  std::vector<uint8_t> record(MovePointPayloadLength);
  input.ReadFully(record);
  return std::make_shared<Message>(0, std::move(record));
}

std::shared_ptr<Message> MessageReceiveTask::ReadMovePointWithFirstByte(BigEndianReader& input,
                                                                        uint8_t firstByte) {
  std::vector<uint8_t> record(MovePointPayloadLength);
  // The caller had to read this byte to recognise the frame, so it is put back as the start of the
  // record and only seven more are read.
  record[0] = firstByte;
  input.ReadFully(record, 1, MovePointPayloadLength - 1);
  return std::make_shared<Message>(0, std::move(record));
}

void MessageReceiveTask::ReadFrame(BigEndianReader& input, bool insideBatch) {
  // Reset only at top level, so nested batches draw on one common budget instead of getting a
  // fresh one each.
  if (!insideBatch) inflateBudget = MaxInflatedLength;
  // Read before the tracker is told, so the time spent waiting for a new frame does not count as
  // being inside one.
  const int8_t m = input.ReadSByte();
  if (insideBatch || !trackFrame) {
    ReadFrameAfter(m, input, insideBatch);
    return;
  }
  trackFrame(true);
  ReadFrameAfter(m, input, insideBatch);
  trackFrame(false);
}

void MessageReceiveTask::ReadFrameAfter(int8_t m, BigEndianReader& input, bool insideBatch) {
  switch (m) {
    case kMovePointWhileMoving: {
      uint8_t next = input.ReadByte();
      // The second byte decides: 7B C6 05 becomes message -123 with payload C6 05, while 7B 00
      // starts a move record whose first byte is 00.
      if (next == kGeneralSubCommand) {
        uint8_t sub = input.ReadByte();
        Publish(ReceivedFrameKind::Message,
                std::make_shared<Message>(kGeneralCommand, std::vector<uint8_t>{kGeneralSubCommand, sub}));
      } else {
        Publish(ReceivedFrameKind::CharMovePointWhileMoving, ReadMovePointWithFirstByte(input, next));
      }
      return;
    }
    case kLarge: {
      int8_t command = input.ReadSByte();
      int32_t length = input.ReadInt32();
      Publish(ReceivedFrameKind::Message,
              std::make_shared<Message>(command, ReadPayload(input, length, insideBatch)));
      return;
    }
    case kKick:
      // This frame has no body, so nothing more is read and the message is null; the receiver has
      // to go by the kind.
      Publish(ReceivedFrameKind::ServerKick, nullptr);
      return;
    case kMovePoint:
      Publish(ReceivedFrameKind::CharMovePoint, ReadMovePoint(input));
      return;
    case kCompressed: {
      int8_t command = input.ReadSByte();
      int32_t length = input.ReadInt32();
      // Three steps in one: view the payload, inflate it or keep it as it came, then copy it
      // below, because the view ends with the next use of the buffer.
      const std::span<const uint8_t> payload = InflateOrKeep(ReadPayloadView(input, length, insideBatch));
      Publish(ReceivedFrameKind::Message,
              std::make_shared<Message>(command, std::vector<uint8_t>(payload.begin(), payload.end())));
      return;
    }
    case kBatch: {
      // The count is signed and the length is not. With a count below 1 the payload is still
      // consumed, and ReadBatch then returns at once.
      int16_t count = input.ReadInt16();
      int length = input.ReadUnsignedShort();
      const std::span<const uint8_t> frames = ReadPayloadView(input, length, insideBatch);
      // Checked after the payload was read and before it is inflated: the enclosing batch stands
      // behind the refused one and can continue with its next frame.
      if (batchDepth >= MaxBatchDepth) throw InvalidDataException("batch nested too deep");
      ReadBatch(InflateOrKeep(frames), count);
      return;
    }
    default: {
      int length = input.ReadUnsignedShort();
      Publish(ReceivedFrameKind::Message,
              std::make_shared<Message>(m, ReadPayload(input, length, insideBatch)));
      return;
    }
  }
}

void MessageReceiveTask::ReadBatch(std::span<const uint8_t> frames, int frameCount) {
  if (frameCount < 1) return;
  if (batchDepth >= MaxBatchDepth) throw InvalidDataException("batch nested too deep");
  BigEndianReader reader(std::make_shared<MemoryView>(frames));
  struct DepthGuard {
    // The initializer raises the depth and binds to it in one go; the destructor lowers it on
    // every way out, so an exception cannot leave the buffers indexed one level too deep.
    int& depth;
    explicit DepthGuard(int& d) : depth(++d) {}
    ~DepthGuard() { --depth; }
  } guard(batchDepth);
  for (int i = 0; i < frameCount; ++i) {
    if (reader.Available() == 0) {
      Log::Warning("[Nuvero-Receive] Batch báo " + std::to_string(frameCount) +
                   " frame nhưng dữ liệu hết sau " + std::to_string(i) + " frame.");
      break;
    }
    try {
      // A failing inner frame uses up one turn of the loop, and the next turn continues from where
      // the reader then stands.
      ReadFrame(reader, true);
    } catch (const std::exception& e) {
      Log::Warning("[Nuvero-Receive] Bỏ qua lỗi đọc frame " + std::to_string(i + 1) + "/" +
                   std::to_string(frameCount) + " trong batch: " + e.what());
    }
  }
  reader.Dispose();
}

}  // namespace Nuvero::Game
