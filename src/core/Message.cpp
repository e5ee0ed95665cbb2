/*
 * Turns a request's fields into one client frame and reads the fields of a received message. Each
 * constructor creates just one side, a writer or a reader, and the typed methods reach it through
 * Output or Input, which throw if that side is absent. GetData flushes the writer, picks the plain
 * or a compressed frame by payload size, then closes the message.
 */
#include "core/Message.h"

#include <exception>

#include "core/Errors.h"
#include "core/Utils.h"
#include "core/Zlib.h"

namespace Nuvero::Game {

namespace {
// Most significant byte first: 0x00012345 is appended as 00 01 23 45.
void AppendInt32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}
}  // namespace

// The command is narrowed to a signed byte, so 200 is held as -56; the cast to uint8_t when
// framing gives 200 again.
Message::Message(int command) : cmd(static_cast<int8_t>(command)), writer(std::make_shared<DataWriter>()) {}

Message::Message(int command, std::vector<uint8_t> data)
    : cmd(static_cast<int8_t>(command)), reader(std::make_shared<DataReader>(std::move(data))) {}

BigEndianReader& Message::Input() {
  if (!reader) throw InvalidOperationException("the message has no payload to read");
  return *reader->dis;
}

DataWriter& Message::Output() {
  if (!writer) throw InvalidOperationException("the message has no payload to write");
  return *writer;
}

bool Message::ReadBoolean() {
  return Input().ReadBoolean();
}
int8_t Message::ReadByte() {
  return Input().ReadSByte();
}
int16_t Message::ReadShort() {
  return Input().ReadInt16();
}
int Message::ReadUnsignedShort() {
  return Input().ReadUnsignedShort();
}
int32_t Message::ReadInt() {
  return Input().ReadInt32();
}
int64_t Message::ReadLong() {
  return Input().ReadInt64();
}

std::vector<uint8_t> Message::ReadByteArray() {
  // Called just for its check: without a reader it throws before the pointer is used.
  Input();
  return reader->ReadByteArray();
}

std::u16string Message::ReadUTF() {
  Input();
  return reader->ReadUTF();
}

void Message::WriteBoolean(bool value) {
  Output().WriteBoolean(value);
}
void Message::WriteByte(int value) {
  Output().WriteByte(value);
}
void Message::WriteShort(int value) {
  Output().WriteShort(value);
}
void Message::WriteInt(int32_t value) {
  Output().WriteInt(value);
}
void Message::WriteLong(int64_t value) {
  Output().WriteLong(value);
}
void Message::WriteByteArray(std::span<const uint8_t> data) {
  Output().WriteByteArray(data);
}
void Message::WriteUTF(std::u16string_view text) {
  Output().WriteUTF(text);
}

void Message::Close() {
  if (reader) reader->Close();
  if (writer) writer->Close();
}

std::optional<std::vector<uint8_t>> Message::GetData() {
  // Returns before Close, so asking a received message for a frame leaves its reader open.
  if (!writer) return std::nullopt;
  std::optional<std::vector<uint8_t>> frame;
  try {
    writer->Flush();
    std::vector<uint8_t> payload = writer->ToByteArray();
    // 99 bytes go out plain; 100 bytes are the first size for which compression is tried.
    frame = static_cast<int>(payload.size()) > CompressionThreshold ? CompressedFrame(payload)
                                                                    : RawFrame(payload);
  } catch (const std::exception& e) {
    Utils::Println(e);
    frame.reset();
  }
  Close();
  return frame;
}

std::vector<uint8_t> Message::RawFrame(std::span<const uint8_t> payload) const {
  std::vector<uint8_t> frame;
  frame.reserve(payload.size() + 3);
  frame.push_back(static_cast<uint8_t>(cmd));
  // High byte first: a payload of 300 bytes gives 01 2C.
  frame.push_back(static_cast<uint8_t>(payload.size() >> 8));
  frame.push_back(static_cast<uint8_t>(payload.size()));
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

std::vector<uint8_t> Message::CompressedFrame(std::span<const uint8_t> payload) const {
  std::vector<uint8_t> z = Zlib::Compress(payload, Zlib::BestCompression);
  // The four bytes are the marker, the command and the 16-bit length, so the limit applies to body
  // and header together: a stream of 32763 bytes still gets the short form, one of 32764 the
  // large.
  size_t framed = z.size() + 4;
  std::vector<uint8_t> frame;
  if (framed > static_cast<size_t>(ShortFrameLimit)) {
    frame.reserve(z.size() + 6);
    frame.push_back(0x80);
    frame.push_back(static_cast<uint8_t>(cmd));
    AppendInt32(frame, static_cast<uint32_t>(z.size()));
  } else if (framed >= payload.size()) {
    // A tie goes to the plain form: a 100-byte payload whose stream is 96 bytes makes 100 framed
    // bytes and is sent raw, while a stream of 95 is sent compressed.
    return RawFrame(payload);
  } else {
    frame.reserve(z.size() + 4);
    frame.push_back(0xB0);
    frame.push_back(static_cast<uint8_t>(cmd));
    frame.push_back(static_cast<uint8_t>(z.size() >> 8));
    frame.push_back(static_cast<uint8_t>(z.size()));
  }
  frame.insert(frame.end(), z.begin(), z.end());
  return frame;
}

}  // namespace Nuvero::Game
