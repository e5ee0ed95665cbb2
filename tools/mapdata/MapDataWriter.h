#pragma once

#include <cstdint>
#include <vector>

#include "mapdata/MapDescription.h"

namespace Nuvero::Tools {

// Writes a map file from its description with the client's big-endian codec.
// A list longer than its count field can hold raises std::length_error.
class MapDataWriter {
 public:
  static std::vector<uint8_t> Write(const MapDescription& map);
};

}  // namespace Nuvero::Tools
