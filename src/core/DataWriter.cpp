/*
 * Forwards primitives to a BigEndianWriter and adds strings and counted byte arrays in the layout
 * DataReader reads. The default constructor pairs the writer with its own memory stream, from
 * which ToByteArray takes the bytes; wrapping an existing writer leaves baos null.
 */
#include "core/DataWriter.h"

#include <exception>

#include "core/Errors.h"
#include "core/Utils.h"
#include "core/CharsetString.h"

namespace Nuvero::Game {

// baos is declared before dos, so it already exists when the writer is built on it.
DataWriter::DataWriter()
    : baos(std::make_shared<MemoryStream>()), dos(std::make_shared<BigEndianWriter>(baos)) {}

DataWriter::DataWriter(std::shared_ptr<BigEndianWriter> stream) : dos(std::move(stream)) {
  if (!dos) throw ArgumentNullException("stream");
}

void DataWriter::WriteBoolean(bool value) {
  dos->WriteBoolean(value);
}
void DataWriter::WriteByte(int value) {
  dos->WriteByte(value);
}
void DataWriter::WriteShort(int value) {
  dos->WriteInt16(value);
}
void DataWriter::WriteInt(int32_t value) {
  dos->WriteInt32(value);
}
void DataWriter::WriteLong(int64_t value) {
  dos->WriteInt64(value);
}

void DataWriter::WriteByteArray(std::span<const uint8_t> data) {
  dos->WriteInt32(static_cast<int32_t>(data.size()));
  dos->Write(data);
}

void DataWriter::WriteUTF(std::u16string_view text) {
  CharsetString::Write(*dos, text);
}

std::vector<uint8_t> DataWriter::ToByteArray() const {
  return baos ? baos->ToArray() : std::vector<uint8_t>{};
}

void DataWriter::Flush() {
  if (dos) dos->Flush();
}

void DataWriter::Close() {
  try {
    // The writer goes first because it writes into the stream closed next.
    if (dos) dos->Dispose();
    if (baos) baos->Close();
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

}  // namespace Nuvero::Game
