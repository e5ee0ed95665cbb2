#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Nuvero::Game {

// One zlib inflate state, reset between streams: a connection keeps one for
// every frame it inflates instead of setting one up per frame.
class ZlibInflater {
 public:
  ZlibInflater();
  ~ZlibInflater();
  ZlibInflater(const ZlibInflater&) = delete;
  ZlibInflater& operator=(const ZlibInflater&) = delete;

  // Inflates the whole zlib stream into `out`, resized to the inflated bytes;
  // the capacity `out` already has is used before it grows. Raises
  // InvalidDataException for input that is not a zlib stream or corrupt or
  // truncated deflate data, and InflateLimitException for output above
  // `maxSize` (what `out` then holds is unspecified). The header check bits and the trailer are not verified.
  void Inflate(std::span<const uint8_t> stream, std::vector<uint8_t>& out, size_t maxSize);

 private:
  z_stream z_{};
};

}  // namespace Nuvero::Game
