/*
 * Answers forge and upgrade requests by echoing the cells the client named, together with a worn
 * item record. Cells and containers are taken from the request as they are, with no bag to compare
 * them to. Forging keeps no state, while upgrades raise the tag stats held in the desk, so each
 * answer builds on the one before.
 */
#include "testserver/BookTagDesk.h"

#include <algorithm>
#include <string>

#include "core/DataWriter.h"
#include "testserver/RequestBytes.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

namespace {

using RequestBytes::Digits;
using RequestBytes::ShortAt;

// A worn item's record: short template, bool locked, long expiry, sbyte 0, sbyte level, options,
// short cell.
void WriteWornItem(Game::DataWriter& body, int16_t templateId, const std::u16string& options, int16_t cell) {
  body.WriteShort(templateId);
  body.WriteBoolean(false);
  body.WriteLong(-1);
  body.WriteByte(0);
  body.WriteByte(0);
  body.WriteUTF(options);
  body.WriteShort(cell);
}

}  // namespace

std::vector<std::vector<uint8_t>> BookTagDesk::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement) return {};
  if (frame.cmd == ForgeCommand) return Forge(frame.payload);
  if (frame.cmd == UpgradeCommand) return Upgrade(frame.payload);
  return {};
}

std::vector<std::vector<uint8_t>> BookTagDesk::Forge(const std::vector<uint8_t>& p) const {
  if (p.empty()) return {};
  // Read as a signed byte, so 128 and above turn negative and are refused below with zero. At
  // least one cell is needed because the book goes into the first.
  const int32_t count = static_cast<int8_t>(p[0]);
  if (count <= 0 || p.size() < 1 + 3 * static_cast<size_t>(count)) return {};
  Game::DataWriter body;
  body.WriteByte(static_cast<int8_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    // Entries are three bytes after the count byte: entry 0 starts at 1, entry 1 at 4, with the
    // cell one byte further on.
    const size_t at = 1 + 3 * static_cast<size_t>(i);
    body.WriteByte(static_cast<int8_t>(p[at]));
    body.WriteShort(ShortAt(p, at + 1));
  }
  // The forged book: fully trained, its top option raised, in the first cell used up.
  WriteWornItem(body, ForgedBook, u"128,500,1500;2,3,3;143,15,15", ShortAt(p, 2));
  // The container of the first entry, matching the cell given to the book.
  body.WriteByte(static_cast<int8_t>(p[1]));
  return {ServerFrames::Plain(ForgeCommand, body.ToByteArray())};
}

std::vector<std::vector<uint8_t>> BookTagDesk::Upgrade(const std::vector<uint8_t>& p) {
  if (p.size() < 5) return {};
  const int32_t stat = p[0];
  const auto container = static_cast<int8_t>(p[1]);
  const int16_t cell = ShortAt(p, 2);
  const int32_t count = static_cast<int8_t>(p[4]);
  // All checks come before the stat is raised, so a request cut short leaves the tag as it was. A
  // count of 0 passes here, unlike in Forge.
  if (stat > 1 || count < 0 || p.size() < 5 + 2 * static_cast<size_t>(count)) return {};
  // Stops at the maximum: 5 of 10 becomes 6, and 10 stays 10 while the crystals are still reported
  // as used.
  stats[stat][0] = std::min(stats[stat][0] + 1, stats[stat][1]);
  Game::DataWriter body;
  // Both stats are written whichever was raised: a first upgrade of stat 0 gives "0,6,10;1,3,10".
  WriteWornItem(body, ExplosiveTag,
                u"0," + Digits(stats[0][0]) + u"," + Digits(stats[0][1]) + u";1," + Digits(stats[1][0]) +
                    u"," + Digits(stats[1][1]),
                cell);
  body.WriteByte(container);
  body.WriteByte(static_cast<int8_t>(count));
  for (int32_t i = 0; i < count; ++i) body.WriteShort(ShortAt(p, 5 + 2 * static_cast<size_t>(i)));
  return {ServerFrames::Plain(UpgradeCommand, body.ToByteArray())};
}

}  // namespace Nuvero::Tools
