#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/BigEndianWriter.h"
#include "core/ByteStream.h"

namespace Nuvero::Game {

// Builds message payloads and record files in memory: the big-endian
// primitives, character-table strings and length-prefixed byte arrays.
class DataWriter {
 public:
  static constexpr int MaxCharsetEncodedLength = 255;

  DataWriter();
  // Writes through an existing writer; no buffer of its own.
  explicit DataWriter(std::shared_ptr<BigEndianWriter> stream);

  void WriteBoolean(bool value);
  void WriteByte(int value);
  void WriteShort(int value);
  void WriteInt(int32_t value);
  void WriteLong(int64_t value);
  void WriteByteArray(std::span<const uint8_t> data);
  void WriteUTF(std::u16string_view text);

  // The bytes buffered so far (empty without a buffer of its own).
  std::vector<uint8_t> ToByteArray() const;
  void Flush();
  // Never raises; an error is logged.
  void Close();

  std::shared_ptr<MemoryStream> baos;
  std::shared_ptr<BigEndianWriter> dos;
};

}  // namespace Nuvero::Game
