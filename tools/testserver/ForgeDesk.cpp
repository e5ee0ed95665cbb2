/*
 * Answers enhancement and combining requests from the desk's own record of stacks, piece levels
 * and balances. Answer sends a frame to Enhance or Combine by its command; each parses the request
 * completely, then changes the state, pays, and writes the new balances and cells into the reply.
 * The state belongs to the desk, not to a connection, and has no lock, so calls must not overlap.
 */
#include "testserver/ForgeDesk.h"

#include <algorithm>

#include "core/DataWriter.h"
#include "testserver/RequestBytes.h"
#include "testserver/ServerFrames.h"
#include "testserver/ServerRecords.h"

namespace Nuvero::Tools {

namespace {

using RequestBytes::ShortAt;

constexpr int16_t UnknownStone = 3;
constexpr int64_t CombineCost = 300;
constexpr int32_t StonesPerCombine = 4;

// byte n, then n shorts from `at`; false when the request is cut short.
bool ReadCells(const std::vector<uint8_t>& p, size_t at, std::vector<int16_t>& cells) {
  if (p.size() < at + 1) return false;
  const auto count = static_cast<int8_t>(p[at]);
  // A negative count is refused before the cast could turn it into a huge size. With `at` 5 and
  // two cells the request needs 10 bytes. Nothing is appended unless all cells are present.
  if (count < 0 || p.size() < at + 1 + 2 * static_cast<size_t>(count)) return false;
  for (int8_t i = 0; i < count; ++i) cells.push_back(ShortAt(p, at + 1 + 2 * static_cast<size_t>(i)));
  return true;
}

void WriteCells(Game::DataWriter& body, const std::vector<int16_t>& cells) {
  body.WriteByte(static_cast<int8_t>(cells.size()));
  for (const int16_t cell : cells) body.WriteShort(cell);
}

}  // namespace

ForgeDesk::ForgeDesk() {
  // The kit of the village's elder (maps/village.txt): bag cells 35 to 39.
  levels[{0, KitSwordCell}] = 1;
  // Each entry is cell, template id and amount. The sword is kept in levels instead, so its first
  // enhancement reports level 2.
  stacks = {{36, {2, 6}}, {37, {3, 2}}, {38, {Talisman, 1}}, {39, {2, 9}}};
}

std::vector<std::vector<uint8_t>> ForgeDesk::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement) return {};
  if (frame.cmd == EnhanceCommand) return Enhance(frame.payload);
  if (frame.cmd == CombineCommand) return Combine(frame.payload);
  return {};
}

// An unknown cell counts as a single unit and so as emptied. A stack of 6 gives false five times;
// the sixth use erases it and returns true, and so does any later use.
bool ForgeDesk::UseUnit(int16_t cell) {
  const auto found = stacks.find(cell);
  if (found == stacks.end()) return true;
  if (--found->second.amount > 0) return false;
  stacks.erase(found);
  return true;
}

// Locked silver goes first and plain silver covers the rest, stopping at 0 without refusing: a
// cost of 5000 with 2000 locked takes 3000 plain.
void ForgeDesk::Pay(int64_t cost) {
  const int64_t fromLocked = std::min(cost, lockedSilver);
  lockedSilver -= fromLocked;
  silver = std::max<int64_t>(0, silver - (cost - fromLocked));
}

std::vector<std::vector<uint8_t>> ForgeDesk::Enhance(const std::vector<uint8_t>& p) {
  if (p.size() < 5) return {};
  const auto container = static_cast<int8_t>(p[0]);
  const int16_t index = ShortAt(p, 1);
  const int16_t talismanCell = ShortAt(p, 3);
  std::vector<int16_t> stones;
  if (!ReadCells(p, 5, stones)) return {};
  std::vector<int16_t> emptied;
  for (const int16_t cell : stones) {
    // UseUnit must stand first, so that every listed stone is consumed even when its cell is
    // already in the list. The search keeps a cell from being reported twice.
    if (UseUnit(cell) && std::find(emptied.begin(), emptied.end(), cell) == emptied.end())
      emptied.push_back(cell);
  }
  // A negative cell means no talisman; UseUnit is then skipped and -1 is sent.
  const int16_t talismanEmptied = talismanCell >= 0 && UseUnit(talismanCell) ? talismanCell : int16_t{-1};
  // A piece not seen before starts at 0 and becomes level 1.
  auto& level = levels[{container, index}];
  ++level;
  Pay(EnhanceCost);

  Game::DataWriter body;
  body.WriteBoolean(true);
  body.WriteBoolean(false);
  body.WriteLong(silver);
  body.WriteLong(lockedSilver);
  WriteCells(body, emptied);
  body.WriteShort(talismanEmptied);
  ServerRecords::BagItem piece;
  piece.templateId = WoodenSword;
  piece.worn = true;
  piece.locked = true;
  piece.level = level;
  piece.bagIndex = index;
  ServerRecords::WriteBagItem(body, piece);
  body.WriteByte(container);
  return {ServerFrames::Plain(EnhanceCommand, body.ToByteArray())};
}

std::vector<std::vector<uint8_t>> ForgeDesk::Combine(const std::vector<uint8_t>& p) {
  std::vector<int16_t> cells;
  // An empty list is refused because the first cell decides the stone's kind and receives the
  // result.
  if (p.empty() || !ReadCells(p, 1, cells) || cells.empty()) return {};
  int32_t count = 0;
  int16_t kind = UnknownStone;
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto found = stacks.find(cells[i]);
    // Copied before the erase below, which would invalidate a reference into the map.
    const Stack stack = found != stacks.end() ? found->second : Stack{UnknownStone, 1};
    if (i == 0) kind = stack.templateId;
    count += std::max(1, stack.amount);
    if (found != stacks.end()) stacks.erase(found);
  }
  Pay(CombineCost);
  // The remainder is used up as well: 9 stones make 2, and fewer than 4 still make 1.
  const int32_t made = std::max(1, count / StonesPerCombine);
  // Stored after the loop has erased the used cells; done earlier, the new stack would be erased
  // with them.
  stacks[cells[0]] = {static_cast<int16_t>(kind + 1), made};

  Game::DataWriter body;
  body.WriteLong(silver);
  body.WriteLong(lockedSilver);
  WriteCells(body, cells);
  ServerRecords::BagItem stone;
  stone.templateId = static_cast<int16_t>(kind + 1);
  stone.amount = made;
  stone.locked = p[0] != 0;
  stone.bagIndex = cells[0];
  ServerRecords::WriteBagItem(body, stone);
  return {ServerFrames::Plain(CombineCommand, body.ToByteArray())};
}

}  // namespace Nuvero::Tools
