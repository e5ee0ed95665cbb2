#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/ByteStream.h"

namespace Nuvero::Game {

// Fixed-width big-endian values, bytes and modified UTF-8 strings into a byte
// sink. `Size` counts the bytes written and saturates instead of wrapping.
class BigEndianWriter {
 public:
  static constexpr uint32_t CanonicalSingleNaNBits = 0x7FC00000u;
  static constexpr uint64_t CanonicalDoubleNaNBits = 0x7FF8000000000000ull;
  static constexpr int MinimumTextBufferSize = 64;

  explicit BigEndianWriter(std::shared_ptr<ByteSink> stream, bool leaveOpen = false);

  BigEndianWriter(const BigEndianWriter&) = delete;
  BigEndianWriter& operator=(const BigEndianWriter&) = delete;

  const std::shared_ptr<ByteSink>& BaseStream() const { return stream; }
  int Size() const { return written; }

  void WriteByte(int value);
  void WriteBoolean(bool value);
  void WriteSByte(int8_t value);
  void WriteInt16(int value);
  void WriteChar(int value);
  void WriteInt32(int32_t value);
  void WriteInt64(int64_t value);
  void WriteSingle(float value);
  void WriteDouble(double value);
  void Write(std::span<const uint8_t> buffer);
  void Write(std::span<const uint8_t> buffer, int offset, int count);
  // Raises IOException for an encoding above 65535 bytes, writing nothing.
  void WriteModifiedUtf8(std::u16string_view value);

  void Flush();
  void Close() { Dispose(); }
  void Dispose();

 private:
  void StoreInt32(uint32_t value, int offset);
  void WritePrimitive(int count);
  void CountWritten(int64_t count);

  std::shared_ptr<ByteSink> stream;
  bool leaveOpen = false;
  uint8_t primitiveBuffer[8] = {};
  std::vector<uint8_t> textBuffer;
  int written = 0;
  bool disposed = false;
};

}  // namespace Nuvero::Game
