/*
 * Adds length-prefixed arrays and code-page strings on top of a shared BigEndianReader, which
 * holds the position. The constructors wrap bytes or a source in a new reader, or share an
 * existing one, so reads by another holder of it move this reader too. Short in-memory data is
 * reported through the reader's past-end mark, though a negative array length throws.
 */
#include "core/DataReader.h"

#include "core/CharsetString.h"
#include "core/Errors.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

namespace {
// A source that cannot say how much is left (a socket) still gets a bound.
constexpr int64_t MaxUnboundedArrayLength = 33554432;
}  // namespace

DataReader::DataReader(std::vector<uint8_t> data) : dis(std::make_shared<BigEndianReader>(std::move(data))) {}

DataReader::DataReader(std::shared_ptr<BigEndianReader> stream) : dis(std::move(stream)) {
  if (!dis) throw ArgumentNullException("stream");
}

DataReader::DataReader(std::shared_ptr<ByteSource> stream)
    : dis(std::make_shared<BigEndianReader>(std::move(stream))) {}

int16_t DataReader::ReadUnsignedByte() {
  return dis->ReadByte();
}

std::vector<uint8_t> DataReader::ReadByteArray() {
  int32_t length = dis->ReadInt32();
  if (length < 0) throw InvalidDataException("negative byte array length " + std::to_string(length));
  int64_t left = dis->BaseStream()->Remaining().value_or(MaxUnboundedArrayLength);
  // Checked before allocating, so a length beyond the bound costs no memory. With length 10 and 4
  // bytes left, the length itself is consumed, the mark is set and the result is empty.
  if (length > left) {
    Log::Warning("[Nuvero-IO] ReadByteArray: độ dài " + std::to_string(length) + " vượt quá " +
                 std::to_string(left) + " bytes còn lại, bỏ qua.");
    dis->MarkRanPastEnd();
    return {};
  }
  std::vector<uint8_t> data(static_cast<size_t>(length));
  if (length > 0) dis->Read(data, 0, length);
  return data;
}

std::span<uint8_t> DataReader::Read(std::span<uint8_t> buffer, int offset, int length) {
  const int got = dis->Read(buffer, offset, length);
  // The whole buffer comes back even after a short read; for in-memory data the mark tells.
  if (got < length && dis->BaseStream()->IsInMemory()) dis->MarkRanPastEnd();
  return buffer;
}

std::vector<uint8_t> DataReader::ReadAvailable() {
  std::vector<uint8_t> data(static_cast<size_t>(dis->Available()));
  if (!data.empty()) dis->Read(data);
  return data;
}

std::u16string DataReader::ReadUTF() {
  if (!dis) return {};
  return CharsetString::Read(*dis);
}

void DataReader::Close() {
  try {
    if (dis) dis->Dispose();
  } catch (...) {
  }
}

}  // namespace Nuvero::Game
