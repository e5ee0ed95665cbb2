#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataReader.h"
#include "core/DataWriter.h"

namespace Nuvero::Game {

// One request or one server message: a signed command byte and a payload. A
// request collects its payload in `writer` and becomes one client frame in
// GetData; a received message reads its payload through `reader`.
//
// Client frames (lengths big-endian, counting the bytes after them):
//   plain       [cmd][u16 length][payload]
//   compressed  [B0][cmd][u16 length][zlib stream]
//   large       [80][cmd][32-bit length][zlib stream]
class Message {
 public:
  // Payloads longer than this are compressed when that makes them smaller.
  static constexpr int CompressionThreshold = 99;
  // The largest compressed body that keeps a 16-bit length.
  static constexpr int ShortFrameLimit = 32767;

  // A request, with an empty writer.
  explicit Message(int command);
  // A received message over its payload.
  Message(int command, std::vector<uint8_t> data);

  bool ReadBoolean();
  int8_t ReadByte();
  int16_t ReadShort();
  int ReadUnsignedShort();
  int32_t ReadInt();
  int64_t ReadLong();
  std::vector<uint8_t> ReadByteArray();
  std::u16string ReadUTF();
  // Bytes of the payload left; 0 without a reader.
  int Available() const { return reader ? reader->Available() : 0; }
  // Some read of this payload wanted more bytes than were left (sticky).
  bool RanPastEnd() const { return reader && reader->RanPastEnd(); }

  void WriteBoolean(bool value);
  void WriteByte(int value);
  void WriteShort(int value);
  void WriteInt(int32_t value);
  void WriteLong(int64_t value);
  void WriteByteArray(std::span<const uint8_t> data);
  void WriteUTF(std::u16string_view text);

  void Close();

  // The client frame of this request, once: the message is closed afterwards.
  // None without a writer or when encoding failed (the failure is logged).
  std::optional<std::vector<uint8_t>> GetData();
  std::vector<uint8_t> RawFrame(std::span<const uint8_t> payload) const;
  std::vector<uint8_t> CompressedFrame(std::span<const uint8_t> payload) const;

  int8_t cmd = 0;
  std::shared_ptr<DataReader> reader;
  std::shared_ptr<DataWriter> writer;

 private:
  BigEndianReader& Input();
  DataWriter& Output();
};

}  // namespace Nuvero::Game
