/*
 * Decodes big-endian values and length-prefixed text, pulling bytes from a ByteSource on demand
 * and reading nothing ahead. Multi-byte values pass through FillExactly into primitiveBuffer and
 * are assembled there, while single bytes come through ReadUnsignedByteOrThrow. Those two methods
 * decide what a shortage means: zeros and ranPastEnd for in-memory sources, a logged warning and
 * an exception for the others. The scratch buffers are members reused between calls, so one reader
 * must not be used by two threads at once.
 */
#include "core/BigEndianReader.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <bit>
#include <cstring>
#include <typeinfo>

#include "core/Errors.h"
#include "core/ModifiedUtf8.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

namespace {

std::string TypeName(const ByteSource& source) {
  const char* mangled = typeid(source).name();
  int status = 0;
  // The result is allocated with malloc and must be freed here. On failure it is null and the
  // mangled name is used; free accepts null.
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  return name;
}

std::string StackTrace() {
  void* frames[32];
  int n = backtrace(frames, 32);
  std::string out;
  if (char** symbols = backtrace_symbols(frames, n)) {
    // Frame 0 is this function itself, so the listing starts at 1.
    for (int i = 1; i < n; ++i) out.append("  at ").append(symbols[i]).append("\n");
    // The strings lie in the same block as the pointer array, so one free releases them all.
    std::free(symbols);
  }
  return out;
}

// Called from the initializer lists, so a null source is refused before a reader exists and the
// methods can use stream unchecked.
std::shared_ptr<ByteSource> RequireStream(std::shared_ptr<ByteSource> stream) {
  if (!stream) throw ArgumentNullException("stream");
  return stream;
}

}  // namespace

// For example, 10 gives 64, 64 stays 64 and 65 gives 128. Rounding up keeps slightly longer
// strings from reallocating each time.
size_t GrowTextBufferSize(size_t needed) {
  return std::bit_ceil(std::max(needed, static_cast<size_t>(BigEndianReader::MinimumTextBufferSize)));
}

BigEndianReader::BigEndianReader(std::shared_ptr<ByteSource> stream, bool leaveOpen)
    : stream(RequireStream(std::move(stream))), leaveOpen(leaveOpen) {}

BigEndianReader::BigEndianReader(std::shared_ptr<ByteSource> stream, AvailableProvider availableProvider,
                                 bool leaveOpen)
    : stream(RequireStream(std::move(stream))),
      availableProvider(std::move(availableProvider)),
      leaveOpen(leaveOpen) {}

BigEndianReader::BigEndianReader(std::vector<uint8_t> data)
    : stream(std::make_shared<MemoryStream>(std::move(data))) {}

BigEndianReader::BigEndianReader(std::span<const uint8_t> data, int offset, int count) {
  // Has to precede subspan, whose behaviour is undefined for a range outside the span.
  ModifiedUtf8::ValidateRange(data.size(), offset, count);
  stream =
      std::make_shared<MemoryStream>(data.subspan(static_cast<size_t>(offset), static_cast<size_t>(count)));
}

int BigEndianReader::Available() const {
  // A provider takes precedence over the source's own answer, and a negative result from either is
  // reported as 0.
  if (availableProvider) return std::max(0, availableProvider());
  return std::max(0, stream->Available());
}

int BigEndianReader::Read() {
  uint8_t b = 0;
  return stream->Read(&b, 1) > 0 ? b : -1;
}

int BigEndianReader::Read(std::span<uint8_t> buffer) {
  return Read(buffer, 0, static_cast<int>(buffer.size()));
}

int BigEndianReader::Read(std::span<uint8_t> buffer, int offset, int count) {
  ModifiedUtf8::ValidateRange(buffer.size(), offset, count);
  // Must return before the source is asked, since a result of 0 is turned into -1 below.
  if (count == 0) return 0;
  int n = stream->Read(buffer.data() + offset, count);
  // The plain reads report the end only through -1; unlike the typed reads they leave ranPastEnd
  // alone.
  return n > 0 ? n : -1;
}

void BigEndianReader::ReadFully(std::span<uint8_t> buffer) {
  ReadFully(buffer, 0, static_cast<int>(buffer.size()));
}

void BigEndianReader::ReadFully(std::span<uint8_t> buffer, int offset, int count) {
  ModifiedUtf8::ValidateRange(buffer.size(), offset, count);
  FillExactly(buffer.data() + offset, count);
}

// Loops because a source may deliver fewer bytes than asked for. Example in memory: count is 4 but
// only 01 02 03 are left, so done stops at 3, missing is 1, and the buffer becomes 01 02 03 00,
// which ReadInt32 returns as 0x01020300 with ranPastEnd set.
void BigEndianReader::FillExactly(uint8_t* buffer, int count) {
  int done = 0;
  while (done < count) {
    int n = stream->Read(buffer + done, count - done);
    if (n <= 0) break;
    done += n;
  }
  if (done == count) return;
  int missing = count - done;
  if (stream->IsInMemory()) {
    std::memset(buffer + done, 0, static_cast<size_t>(missing));
    ranPastEnd = true;
    return;
  }
  // Asked once, so the log line and the exception message show the same number.
  int available = Available();
  Log::Warning("[Nuvero-IO] EndOfStreamException tại BigEndianReader: cần " + std::to_string(count) +
               " bytes, còn thiếu " + std::to_string(missing) + " bytes. Stream: " + TypeName(*stream) +
               ", Available: " + std::to_string(available) + "\nStackTrace:\n" + StackTrace());
  // The bytes counted in done have already been taken from the source; catching this and retrying
  // would start in the middle of a value.
  throw EndOfStreamException(
      "Attempted to read past the end of the stream (requested=" + std::to_string(count) +
      ", remaining=" + std::to_string(missing) + ", available=" + std::to_string(available) + ")");
}

uint8_t BigEndianReader::ReadUnsignedByteOrThrow() {
  int b = Read();
  if (b >= 0) return static_cast<uint8_t>(b);
  if (stream->IsInMemory()) {
    ranPastEnd = true;
    return 0;
  }
  Log::Warning(
      "[Nuvero-IO] EndOfStreamException tại BigEndianReader: cần 1 byte, còn thiếu 1 byte. Stream: " +
      TypeName(*stream) + ", Available: " + std::to_string(Available()) + "\nStackTrace:\n" + StackTrace());
  throw EndOfStreamException();
}

int BigEndianReader::SkipBytes(int count) {
  if (count <= 0) return 0;
  // A source that knows its length just moves its position. Others have to be read into a
  // throwaway buffer, allocated on the first such skip. Either way the result can be below count
  // at the end, without an exception or ranPastEnd.
  if (stream->Remaining()) return static_cast<int>(stream->SkipForward(count));
  if (skipBuffer.empty()) skipBuffer.resize(SkipBufferSize);
  int skipped = 0;
  while (skipped < count) {
    int n = stream->Read(skipBuffer.data(), std::min(count - skipped, SkipBufferSize));
    if (n <= 0) break;
    skipped += n;
  }
  return skipped;
}

uint32_t BigEndianReader::ComposeInt32(int offset) const {
  return (static_cast<uint32_t>(primitiveBuffer[offset]) << 24) |
         (static_cast<uint32_t>(primitiveBuffer[offset + 1]) << 16) |
         (static_cast<uint32_t>(primitiveBuffer[offset + 2]) << 8) | primitiveBuffer[offset + 3];
}

bool BigEndianReader::ReadBoolean() {
  return ReadUnsignedByteOrThrow() != 0;
}
int8_t BigEndianReader::ReadSByte() {
  return static_cast<int8_t>(ReadUnsignedByteOrThrow());
}
uint8_t BigEndianReader::ReadByte() {
  return ReadUnsignedByteOrThrow();
}

uint16_t BigEndianReader::ReadUInt16() {
  FillExactly(primitiveBuffer, 2);
  // Bytes 12 34 (hex) give 0x1234. ReadInt16 reinterprets the same bits, so FF FE reads there as
  // -2.
  return static_cast<uint16_t>((primitiveBuffer[0] << 8) | primitiveBuffer[1]);
}
int16_t BigEndianReader::ReadInt16() {
  return static_cast<int16_t>(ReadUInt16());
}
int BigEndianReader::ReadUnsignedShort() {
  return ReadUInt16();
}
char16_t BigEndianReader::ReadChar() {
  return static_cast<char16_t>(ReadUInt16());
}

int32_t BigEndianReader::ReadInt32() {
  FillExactly(primitiveBuffer, 4);
  return static_cast<int32_t>(ComposeInt32(0));
}

int64_t BigEndianReader::ReadInt64() {
  FillExactly(primitiveBuffer, 8);
  // The low half must stay unsigned: FF FF FF FF widens to 0x00000000FFFFFFFF, whereas a signed
  // value would extend its sign and fill the high half with ones.
  return static_cast<int64_t>((static_cast<uint64_t>(ComposeInt32(0)) << 32) | ComposeInt32(4));
}

float BigEndianReader::ReadSingle() {
  return std::bit_cast<float>(static_cast<uint32_t>(ReadInt32()));
}
double BigEndianReader::ReadDouble() {
  return std::bit_cast<double>(static_cast<uint64_t>(ReadInt64()));
}

void BigEndianReader::EnsureTextBytes(size_t needed) {
  if (textBytesSize >= needed) return;
  textBytesSize = GrowTextBufferSize(needed);
  // The old contents are dropped and the new memory is uninitialized, so this must run before the
  // buffer is filled, not between filling and decoding.
  textBytes = std::make_unique_for_overwrite<uint8_t[]>(textBytesSize);
}

void BigEndianReader::EnsureTextCharacters(size_t needed) {
  if (textCharactersSize >= needed) return;
  textCharactersSize = GrowTextBufferSize(needed);
  textCharacters = std::make_unique_for_overwrite<char16_t[]>(textCharactersSize);
}

// The two-byte prefix counts encoded bytes, not characters. Each UTF-16 unit takes at least one
// encoded byte, so a character buffer of length units is large enough. An exhausted in-memory
// source gives a prefix of 0, hence an empty string with ranPastEnd set.
std::u16string BigEndianReader::ReadModifiedUtf8() {
  int length = ReadUnsignedShort();
  if (length == 0) return {};
  EnsureTextBytes(static_cast<size_t>(length));
  EnsureTextCharacters(static_cast<size_t>(length));
  FillExactly(textBytes.get(), length);
  int units = ModifiedUtf8::DecodeUnchecked(textBytes.get(), length, textCharacters.get());
  return std::u16string(textCharacters.get(), static_cast<size_t>(units));
}

void BigEndianReader::Dispose() {
  // Makes repeated Close or Dispose calls harmless: the source is closed at most once, and not at
  // all with leaveOpen.
  if (disposed) return;
  disposed = true;
  if (!leaveOpen) stream->Close();
}

}  // namespace Nuvero::Game
