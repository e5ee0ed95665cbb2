/*
 * Encodes values as big-endian bytes and hands each one to the ByteSink in a single Write, keeping
 * nothing back between calls. Primitives are laid out in primitiveBuffer and strings in
 * textBuffer, both reused, so a writer must not be shared by threads without a lock. The byte
 * count grows only after the sink's Write has returned, so a value whose write throws is not
 * counted.
 */
#include "core/BigEndianWriter.h"

#include <bit>
#include <cmath>
#include <exception>

#include "core/Errors.h"
#include "core/BigEndianReader.h"
#include "core/ModifiedUtf8.h"

namespace Nuvero::Game {

BigEndianWriter::BigEndianWriter(std::shared_ptr<ByteSink> stream, bool leaveOpen)
    : stream(std::move(stream)), leaveOpen(leaveOpen) {
  // Tests the member because the parameter of the same name has already been moved from.
  if (!this->stream) throw ArgumentNullException("stream");
}

void BigEndianWriter::CountWritten(int64_t count) {
  // The sum is formed in 64 bits before clamping: 2147483640 + 100 becomes 2147483647 instead of
  // overflowing int.
  written = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(written) + count, INT32_MAX));
}

void BigEndianWriter::WritePrimitive(int count) {
  stream->Write(primitiveBuffer, count);
  CountWritten(count);
}

void BigEndianWriter::StoreInt32(uint32_t value, int offset) {
  primitiveBuffer[offset] = static_cast<uint8_t>(value >> 24);
  primitiveBuffer[offset + 1] = static_cast<uint8_t>(value >> 16);
  primitiveBuffer[offset + 2] = static_cast<uint8_t>(value >> 8);
  primitiveBuffer[offset + 3] = static_cast<uint8_t>(value);
}

void BigEndianWriter::WriteByte(int value) {
  // Only the low 8 bits are kept: 300 is written as 44 and -1 as 0xFF.
  primitiveBuffer[0] = static_cast<uint8_t>(value);
  WritePrimitive(1);
}

void BigEndianWriter::WriteBoolean(bool value) {
  WriteByte(value ? 1 : 0);
}
void BigEndianWriter::WriteSByte(int8_t value) {
  WriteByte(value);
}

void BigEndianWriter::WriteInt16(int value) {
  // Only the low 16 bits are kept, so 70000 (0x11170) goes out as 11 70. WriteChar relies on the
  // same rule.
  primitiveBuffer[0] = static_cast<uint8_t>(value >> 8);
  primitiveBuffer[1] = static_cast<uint8_t>(value);
  WritePrimitive(2);
}

void BigEndianWriter::WriteChar(int value) {
  WriteInt16(value);
}

void BigEndianWriter::WriteInt32(int32_t value) {
  StoreInt32(static_cast<uint32_t>(value), 0);
  WritePrimitive(4);
}

void BigEndianWriter::WriteInt64(int64_t value) {
  auto bits = static_cast<uint64_t>(value);
  StoreInt32(static_cast<uint32_t>(bits >> 32), 0);
  StoreInt32(static_cast<uint32_t>(bits), 4);
  WritePrimitive(8);
}

void BigEndianWriter::WriteSingle(float value) {
  // NaN has many bit patterns; writing a single one makes the output the same for all of them.
  // Infinities and negative zero keep their own bits.
  WriteInt32(
      static_cast<int32_t>(std::isnan(value) ? CanonicalSingleNaNBits : std::bit_cast<uint32_t>(value)));
}

void BigEndianWriter::WriteDouble(double value) {
  WriteInt64(
      static_cast<int64_t>(std::isnan(value) ? CanonicalDoubleNaNBits : std::bit_cast<uint64_t>(value)));
}

void BigEndianWriter::Write(std::span<const uint8_t> buffer) {
  Write(buffer, 0, static_cast<int>(buffer.size()));
}

void BigEndianWriter::Write(std::span<const uint8_t> buffer, int offset, int count) {
  ModifiedUtf8::ValidateRange(buffer.size(), offset, count);
  if (count == 0) return;
  stream->Write(buffer.data() + offset, count);
  CountWritten(count);
}

void BigEndianWriter::WriteModifiedUtf8(std::u16string_view value) {
  int64_t length = ModifiedUtf8::GetEncodedLength(value);
  // Checked before the buffer or sink is touched, because the two-byte prefix cannot express more
  // than 65535.
  if (length > ModifiedUtf8::MaxEncodedLength) {
    throw IOException("encoded string too long: " + std::to_string(length) + " bytes");
  }
  size_t total = static_cast<size_t>(length) + 2;
  // An encoded length of 70 needs 72 bytes with its prefix and gets a buffer of 128. Old contents
  // may be lost, as prefix and text are written anew each time.
  if (textBuffer.size() < total) textBuffer.assign(GrowTextBufferSize(total), 0);
  textBuffer[0] = static_cast<uint8_t>(length >> 8);
  textBuffer[1] = static_cast<uint8_t>(length);
  ModifiedUtf8::EncodeUnchecked(value, textBuffer.data() + 2);
  // One write per string: a socket sink sends it in one piece.
  stream->Write(textBuffer.data(), static_cast<int>(total));
  CountWritten(static_cast<int64_t>(total));
}

void BigEndianWriter::Flush() {
  stream->Flush();
}

void BigEndianWriter::Dispose() {
  if (disposed) return;
  disposed = true;
  // A flush failure is held back so that the sink is still closed, then rethrown. Since disposed
  // is already set, a second call does nothing, even after a failure.
  std::exception_ptr flushError;
  try {
    stream->Flush();
  } catch (...) {
    flushError = std::current_exception();
  }
  if (!leaveOpen) stream->Close();
  if (flushError) std::rethrow_exception(flushError);
}

}  // namespace Nuvero::Game
