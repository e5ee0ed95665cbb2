/*
 * Swaps the enhancement levels of two pieces and spends one talisman per request. The constructor
 * seeds both maps with the kit's cells; Answer looks the pieces up, stores them back with their
 * levels exchanged, and sends both, source first. A later request therefore starts from the
 * earlier result.
 */
#include "testserver/TransferDesk.h"

#include <tuple>
#include <utility>

#include "core/DataWriter.h"
#include "testserver/RequestBytes.h"
#include "testserver/ServerFrames.h"
#include "testserver/ServerRecords.h"

namespace Nuvero::Tools {

namespace {

using RequestBytes::ShortAt;

// Three bytes for each piece (container and short index) plus two for the talisman cell.
constexpr size_t RequestSize = 8;

}  // namespace

TransferDesk::TransferDesk() {
  // The kit of the village's elder (maps/village.txt): bag cells 30 to 34.
  pieces[{0, 30}] = {WoodenSword, 5};
  pieces[{0, 31}] = {IronSword, 0};
  talismans = {{32, 3}, {33, 1}, {34, 1}};
}

std::vector<std::vector<uint8_t>> TransferDesk::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement || frame.cmd != TransferCommand) return {};
  const auto& p = frame.payload;
  if (p.size() < RequestSize) return {};
  const auto sourceContainer = static_cast<int8_t>(p[0]);
  const int16_t sourceIndex = ShortAt(p, 1);
  const auto targetContainer = static_cast<int8_t>(p[3]);
  const int16_t targetIndex = ShortAt(p, 4);
  const int16_t talismanCell = ShortAt(p, 6);
  const auto known = [this](int8_t container, int16_t index) {
    const auto found = pieces.find({container, index});
    return found != pieces.end() ? found->second : Piece{WoodenSword, 0};
  };
  Piece source = known(sourceContainer, sourceIndex);
  Piece target = known(targetContainer, targetIndex);
  // Only the level moves; each piece keeps its template and place. Swapping the sample pieces
  // leaves the wooden sword at 0 and the iron one at 5.
  std::swap(source.level, target.level);
  pieces[{sourceContainer, sourceIndex}] = source;
  pieces[{targetContainer, targetIndex}] = target;
  int16_t emptied = talismanCell;
  // Cell 32 starts with 3, so its first use leaves 2 and reports -1; cell 33 drops from 1 to 0 and
  // is reported as emptied, as is a cell not in the map.
  if (auto left = talismans.find(talismanCell); left != talismans.end() && --left->second > 0) emptied = -1;

  Game::DataWriter body;
  for (const auto& [piece, container, index] :
       {std::tuple{source, sourceContainer, sourceIndex}, std::tuple{target, targetContainer, targetIndex}}) {
    ServerRecords::BagItem item;
    item.templateId = piece.templateId;
    item.worn = true;
    item.locked = true;
    item.level = piece.level;
    item.bagIndex = index;
    ServerRecords::WriteBagItem(body, item);
    body.WriteByte(container);
  }
  body.WriteShort(emptied);
  return {ServerFrames::Plain(TransferCommand, body.ToByteArray())};
}

}  // namespace Nuvero::Tools
