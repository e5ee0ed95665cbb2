#include "testserver/HandOverDesk.h"

#include <optional>

#include "core/DataWriter.h"
#include "testserver/RequestBytes.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

namespace {

using RequestBytes::ShortAt;

// The bag cells of a list of n entries from `at`, each `entrySize` bytes with its short index
// last and, for three-byte entries, the container byte first; none when the list is cut short.
std::optional<std::vector<int16_t>> BagCells(const std::vector<uint8_t>& p, size_t at, size_t entrySize) {
  if (p.size() <= at) return std::nullopt;
  const auto count = static_cast<int8_t>(p[at]);
  if (count < 0 || p.size() < at + 1 + entrySize * static_cast<size_t>(count)) return std::nullopt;
  std::vector<int16_t> cells;
  for (int8_t i = 0; i < count; ++i) {
    const size_t entry = at + 1 + entrySize * static_cast<size_t>(i);
    if (entrySize == 3 && p[entry] != 0) continue;
    cells.push_back(ShortAt(p, entry + entrySize - 2));
  }
  return cells;
}

}  // namespace

std::vector<std::vector<uint8_t>> HandOverDesk::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement) return {};
  const auto& p = frame.payload;
  std::optional<std::vector<int16_t>> cells;
  if (frame.cmd == DeliverCommand && !p.empty()) {
    cells = BagCells(p, 0, 2);
  } else if (frame.cmd == TokenCommand || frame.cmd == ElementCommand) {
    cells = BagCells(p, 1, 3);
  } else if (frame.cmd == CrystalCommand) {
    cells = BagCells(p, 0, 3);
  }
  if (!cells) return {};
  Game::DataWriter removed;
  removed.WriteByte(static_cast<int8_t>(cells->size()));
  for (const int16_t cell : *cells) removed.WriteShort(cell);
  return {ServerFrames::Plain(RemovedCommand, removed.ToByteArray())};
}

}  // namespace Nuvero::Tools
