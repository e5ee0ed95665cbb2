#include "core/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <string>

#include "core/Errors.h"
#include "core/ModifiedUtf8.h"
#include "core/ZlibInflater.h"

namespace Nuvero::Game {

namespace {

void ValidateLevel(int level) {
  if (level < -1 || level > 9) {
    throw ArgumentOutOfRangeException("invalid compression level (Parameter 'level')");
  }
}

// Raw deflate (no zlib header of its own): the framing is written here.
class Deflater {
 public:
  explicit Deflater(int libraryLevel) {
    if (deflateInit2(&z_, libraryLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
      throw InvalidOperationException("deflateInit2 failed");
    }
  }
  ~Deflater() { deflateEnd(&z_); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  void Run(const uint8_t* input, size_t size, std::vector<uint8_t>& out) {
    z_.next_in = const_cast<Bytef*>(input);
    z_.avail_in = static_cast<uInt>(size);
    int status = Z_OK;
    while (status != Z_STREAM_END) {
      if (out.size() == out.capacity()) out.reserve(out.capacity() * 2 + 64);
      size_t used = out.size();
      out.resize(out.capacity());
      z_.next_out = out.data() + used;
      z_.avail_out = static_cast<uInt>(out.size() - used);
      status = deflate(&z_, Z_FINISH);
      out.resize(out.size() - z_.avail_out);
      if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
        throw InvalidOperationException("deflate failed");
      }
    }
  }

 private:
  z_stream z_{};
};

}  // namespace

uint8_t Zlib::HeaderFlags(int level) {
  if (level == -1 || level == 6) return 0x9C;
  if (level == 0 || level == 1) return 0x01;
  if (level >= 2 && level <= 5) return 0x5E;
  return 0xDA;
}

int Zlib::ToCompressionLevel(int level) {
  if (level == 0) return Z_NO_COMPRESSION;
  if (level >= 1 && level <= 5) return Z_BEST_SPEED;
  return Z_DEFAULT_COMPRESSION;
}

int Zlib::EstimateCompressedCapacity(int count) {
  int64_t estimate = static_cast<int64_t>(count) + count / 8 + 64;
  return static_cast<int>(std::min<int64_t>(estimate, INT32_MAX));
}

std::vector<uint8_t> Zlib::Compress(std::span<const uint8_t> data, int level) {
  return Compress(data, 0, static_cast<int>(data.size()), level);
}

std::vector<uint8_t> Zlib::Compress(std::span<const uint8_t> data, int offset, int count, int level) {
  ModifiedUtf8::ValidateRange(data.size(), offset, count);
  ValidateLevel(level);
  std::vector<uint8_t> out;
  out.reserve(static_cast<size_t>(EstimateCompressedCapacity(count)));
  out.push_back(CompressionMethodAndWindow);
  out.push_back(HeaderFlags(level));
  if (count == 0) {
    // One final, empty, fixed-Huffman block.
    out.push_back(0x03);
    out.push_back(0x00);
  } else {
    Deflater deflater(ToCompressionLevel(level));
    deflater.Run(data.data() + offset, static_cast<size_t>(count), out);
  }
  uint32_t adler = ComputeAdler32(data, offset, count);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(adler >> shift));
  return out;
}

std::vector<uint8_t> Zlib::Decompress(std::span<const uint8_t> data, size_t maxSize) {
  return Decompress(data, 0, static_cast<int>(data.size()), maxSize);
}

std::vector<uint8_t> Zlib::Decompress(std::span<const uint8_t> data, int offset, int count, size_t maxSize) {
  ModifiedUtf8::ValidateRange(data.size(), offset, count);
  std::vector<uint8_t> out;
  ZlibInflater().Inflate(data.subspan(static_cast<size_t>(offset), static_cast<size_t>(count)), out, maxSize);
  return out;
}

uint32_t Zlib::ComputeAdler32(std::span<const uint8_t> data, int offset, int count) {
  ModifiedUtf8::ValidateRange(data.size(), offset, count);
  uint32_t a = 1;
  uint32_t b = 0;
  const uint8_t* p = data.data() + offset;
  int left = count;
  while (left > 0) {
    int chunk = std::min(left, AdlerBlockSize);
    for (int i = 0; i < chunk; ++i) {
      a += p[i];
      b += a;
    }
    a %= AdlerModulus;
    b %= AdlerModulus;
    p += chunk;
    left -= chunk;
  }
  return (b << 16) | a;
}

}  // namespace Nuvero::Game
