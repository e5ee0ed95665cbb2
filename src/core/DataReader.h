#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/BigEndianReader.h"

namespace Nuvero::Game {

// Reads message payloads and record files: the big-endian primitives through
// `dis`, plus character-table strings and length-prefixed byte arrays. Past
// the end of in-memory data it gives zeros and empty strings, and `RanPastEnd`
// turns true for good (a refused byte-array length and a string cut short
// included), so that a handler can tell a short message from real zeros.
class DataReader {
 public:
  explicit DataReader(std::vector<uint8_t> data);
  explicit DataReader(std::shared_ptr<BigEndianReader> stream);
  explicit DataReader(std::shared_ptr<ByteSource> stream);

  int16_t ReadUnsignedByte();
  // A signed 32-bit length, then that many bytes. A length above the bytes
  // left is refused: nothing more is read and the result is empty.
  std::vector<uint8_t> ReadByteArray();
  std::span<uint8_t> Read(std::span<uint8_t> buffer, int offset, int length);
  std::vector<uint8_t> ReadAvailable();
  std::u16string ReadUTF();
  void Close();

  int Available() const { return dis ? dis->Available() : 0; }
  bool RanPastEnd() const { return dis && dis->RanPastEnd(); }

  std::shared_ptr<BigEndianReader> dis;
};

}  // namespace Nuvero::Game
