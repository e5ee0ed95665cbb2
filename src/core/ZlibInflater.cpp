#include "core/ZlibInflater.h"

#include <algorithm>
#include <string>

#include "core/Errors.h"
#include "core/Zlib.h"

namespace Nuvero::Game {

ZlibInflater::ZlibInflater() {
  // Raw deflate: the two header bytes are checked and skipped here.
  if (inflateInit2(&z_, -15) != Z_OK) throw InvalidOperationException("inflateInit2 failed");
}

ZlibInflater::~ZlibInflater() {
  inflateEnd(&z_);
}

void ZlibInflater::Inflate(std::span<const uint8_t> stream, std::vector<uint8_t>& out, size_t maxSize) {
  if (stream.size() < 2 || (stream[0] & 0x0F) != 8) throw InvalidDataException("not a zlib stream");
  if (inflateReset(&z_) != Z_OK) throw InvalidOperationException("inflateReset failed");
  // A first guess from the compressed size; whatever room `out` has is used next.
  out.resize(std::min(std::max<size_t>(stream.size() * 4, 64), maxSize + 1));
  size_t produced = 0;
  z_.next_in = const_cast<Bytef*>(stream.data() + 2);
  z_.avail_in = static_cast<uInt>(stream.size() - 2);
  for (;;) {
    if (produced == out.size()) {
      if (out.size() > maxSize) {
        throw InflateLimitException("inflated data exceeds " + std::to_string(maxSize) + " bytes");
      }
      const size_t grown = out.capacity() > out.size() ? out.capacity() : out.size() * 2;
      out.resize(std::min(grown, maxSize + 1));
    }
    z_.next_out = out.data() + produced;
    z_.avail_out = static_cast<uInt>(out.size() - produced);
    int status = inflate(&z_, Z_NO_FLUSH);
    produced = out.size() - z_.avail_out;
    if (status == Z_STREAM_END) break;
    if (status == Z_DATA_ERROR || status == Z_NEED_DICT || status == Z_MEM_ERROR ||
        status == Z_STREAM_ERROR) {
      throw InvalidDataException(std::string("invalid deflate data: ") + (z_.msg ? z_.msg : "error"));
    }
    // Input used up without the final block: the stream was cut short.
    if (z_.avail_in == 0 && z_.avail_out != 0) throw InvalidDataException("truncated deflate data");
  }
  if (produced > maxSize)
    throw InflateLimitException("inflated data exceeds " + std::to_string(maxSize) + " bytes");
  out.resize(produced);
}

}  // namespace Nuvero::Game
