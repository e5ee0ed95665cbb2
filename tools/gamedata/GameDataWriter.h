#pragma once

#include <cstdint>
#include <vector>

#include "gamedata/GameDataDescription.h"

namespace Nuvero::Tools {

// Writes game-data files byte by byte from their layouts (big-endian values, character-table
// strings), never through the client's readers.
class GameDataWriter {
 public:
  // The game data file: sections 1 to 30 in order.
  static std::vector<uint8_t> Write(const GameDataDescription& world);
  // A supplemental data file: frame sequences, the four effect blocks and the waypoints.
  static std::vector<uint8_t> WriteSupplemental(const GameDataDescription& world);
  // The body of the template update message (after its sub-command byte): options, status
  // effects, items, then the blocks of a supplemental file.
  static std::vector<uint8_t> WriteTemplateUpdate(const GameDataDescription& world);
  // The zlib stream of the bytes, as the data site serves compressed files.
  static std::vector<uint8_t> Compress(const std::vector<uint8_t>& bytes);
};

}  // namespace Nuvero::Tools
