#pragma once

// Reading the numbers of a client's request at a given offset, big-endian as the wire writes them.
// A request cut short reads 0 where it ends, so a desk never reads past the payload.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Nuvero::Tools::RequestBytes {

inline int16_t ShortAt(const std::vector<uint8_t>& p, size_t at) {
  if (p.size() < at + 2) return 0;
  return static_cast<int16_t>(static_cast<uint16_t>((p[at] << 8) | p[at + 1]));
}

inline int32_t IntAt(const std::vector<uint8_t>& p, size_t at) {
  if (p.size() < at + 4) return 0;
  return static_cast<int32_t>((uint32_t{p[at]} << 24) | (uint32_t{p[at + 1]} << 16) |
                              (uint32_t{p[at + 2]} << 8) | uint32_t{p[at + 3]});
}

// A number written in decimal digits, for the texts a desk sends.
inline std::u16string Digits(int64_t value) {
  std::u16string text;
  for (char c : std::to_string(value)) text.push_back(static_cast<char16_t>(c));
  return text;
}

}  // namespace Nuvero::Tools::RequestBytes
