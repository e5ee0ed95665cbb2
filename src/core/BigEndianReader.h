#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/ByteStream.h"

namespace Nuvero::Game {

// Fixed-width big-endian values, bytes and modified UTF-8 strings from a byte
// source. At the end of in-memory data the missing bytes read as zero; at the
// end of any other source (a socket) a read raises EndOfStreamException after a
// warning, which is what stops the receive loop.
//
// `RanPastEnd` is sticky: it turns true at the first in-memory read that wanted
// more bytes than were left (the zeros it gave stand in for missing data), and
// stays true. Reading up to the exact end leaves it false.
class BigEndianReader {
 public:
  using AvailableProvider = std::function<int()>;

  static constexpr int SkipBufferSize = 2048;
  static constexpr int MinimumTextBufferSize = 64;

  explicit BigEndianReader(std::shared_ptr<ByteSource> stream, bool leaveOpen = false);
  BigEndianReader(std::shared_ptr<ByteSource> stream, AvailableProvider availableProvider,
                  bool leaveOpen = false);
  // Over a copy of a whole array or of a range of it.
  explicit BigEndianReader(std::vector<uint8_t> data);
  BigEndianReader(std::span<const uint8_t> data, int offset, int count);

  BigEndianReader(const BigEndianReader&) = delete;
  BigEndianReader& operator=(const BigEndianReader&) = delete;

  const std::shared_ptr<ByteSource>& BaseStream() const { return stream; }
  int Available() const;
  bool RanPastEnd() const { return ranPastEnd; }
  // For readers layered on this one that refuse or cut short what they were asked for.
  void MarkRanPastEnd() { ranPastEnd = true; }

  // The next byte as 0..255, or -1 when the source is exhausted.
  int Read();
  // One read of the source: the bytes read, 0 when count is 0, -1 when nothing came.
  int Read(std::span<uint8_t> buffer);
  int Read(std::span<uint8_t> buffer, int offset, int count);
  void ReadFully(std::span<uint8_t> buffer);
  void ReadFully(std::span<uint8_t> buffer, int offset, int count);
  int SkipBytes(int count);

  bool ReadBoolean();
  int8_t ReadSByte();
  uint8_t ReadByte();
  int16_t ReadInt16();
  uint16_t ReadUInt16();
  int ReadUnsignedShort();
  char16_t ReadChar();
  int32_t ReadInt32();
  int64_t ReadInt64();
  float ReadSingle();
  double ReadDouble();
  std::u16string ReadModifiedUtf8();

  void Close() { Dispose(); }
  void Dispose();

 private:
  void FillExactly(uint8_t* buffer, int count);
  uint8_t ReadUnsignedByteOrThrow();
  void EnsureTextBytes(size_t needed);
  void EnsureTextCharacters(size_t needed);
  uint32_t ComposeInt32(int offset) const;

  std::shared_ptr<ByteSource> stream;
  AvailableProvider availableProvider;
  bool leaveOpen = false;
  uint8_t primitiveBuffer[8] = {};
  // Grown, never shrunk, and never cleared: every use overwrites what it reads.
  std::unique_ptr<uint8_t[]> textBytes;
  size_t textBytesSize = 0;
  std::unique_ptr<char16_t[]> textCharacters;
  size_t textCharactersSize = 0;
  std::vector<uint8_t> skipBuffer;
  bool disposed = false;
  bool ranPastEnd = false;
};

// The growth rule of the stream text buffers: the smallest power of two that
// is at least 64 and at least `needed`.
size_t GrowTextBufferSize(size_t needed);

}  // namespace Nuvero::Game
