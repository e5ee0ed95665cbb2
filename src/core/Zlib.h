#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/Errors.h"

namespace Nuvero::Game {

// Inflated output went past the budget the caller gave.
class InflateLimitException : public InvalidDataException {
 public:
  using InvalidDataException::InvalidDataException;
};

// The zlib stream format (two header bytes, raw deflate, Adler-32 trailer) over
// the zlib library's deflate and inflate.
class Zlib {
 public:
  static constexpr int DefaultCompression = -1;
  static constexpr int NoCompression = 0;
  static constexpr int BestSpeed = 1;
  static constexpr int BestCompression = 9;
  static constexpr uint8_t CompressionMethodAndWindow = 0x78;
  static constexpr uint32_t AdlerModulus = 65521;
  static constexpr int AdlerBlockSize = 5552;
  // Inflated output above this is treated as invalid input: a few bytes on
  // the wire must not be able to claim gigabytes of memory.
  static constexpr size_t MaxInflatedSize = 64u * 1024 * 1024;

  // Raises ArgumentOutOfRangeException for a level outside -1..9.
  static std::vector<uint8_t> Compress(std::span<const uint8_t> data, int level);
  static std::vector<uint8_t> Compress(std::span<const uint8_t> data, int offset, int count, int level);

  // Raises InvalidDataException for input that is not a zlib stream, corrupt or
  // truncated deflate data, and InflateLimitException for output above `maxSize`. The header check bits
  // and the trailer are not verified.
  static std::vector<uint8_t> Decompress(std::span<const uint8_t> data, size_t maxSize = MaxInflatedSize);
  static std::vector<uint8_t> Decompress(std::span<const uint8_t> data, int offset, int count,
                                         size_t maxSize = MaxInflatedSize);

  static uint32_t ComputeAdler32(std::span<const uint8_t> data, int offset, int count);

  static uint8_t HeaderFlags(int level);
  // The library effort for a level: stored, fastest or balanced.
  static int ToCompressionLevel(int level);
  static int EstimateCompressedCapacity(int count);
};

}  // namespace Nuvero::Game
