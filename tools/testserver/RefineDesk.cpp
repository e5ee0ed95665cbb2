/*
 * Plays the server's side of enchanting and refining on a sword that is made up anew for each
 * answer. Answer strips the sub-command byte and hands the rest to Enchant, Preview or Refine,
 * which check the length, write the body and wrap it with Frame. What lasts between requests is
 * the next enchant outcome and the refined value, both shared by all connections this desk serves.
 */
#include "testserver/RefineDesk.h"

#include <string>

#include "core/DataWriter.h"
#include "testserver/RequestBytes.h"
#include "testserver/ServerFrames.h"
#include "testserver/ServerRecords.h"

namespace Nuvero::Tools {

namespace {

using RequestBytes::Digits;
using RequestBytes::ShortAt;

constexpr int32_t OutcomeCount = 3;
constexpr int32_t StatLineCount = 2;

// `worn` makes WriteBagItem write element, level and options; without it the record would hold an
// amount and the level and options would be lost.
void WriteSword(Game::DataWriter& body, int8_t level, int16_t index, const std::u16string& options) {
  ServerRecords::BagItem item;
  item.templateId = RefineDesk::IronSword;
  item.worn = true;
  item.locked = true;
  item.level = level;
  item.bagIndex = index;
  item.options = options;
  ServerRecords::WriteBagItem(body, item);
}

// The stat lines of the refining kit's sword: line `raised` at `value`, the other at 5.
std::u16string StatLines(int32_t raised, int32_t value) {
  std::u16string options;
  for (int32_t line = 0; line < StatLineCount; ++line) {
    if (!options.empty()) options += u";";
    // StatLines(1, 15) gives "0,5;1,15". A `raised` other than 0 or 1 matches no line and leaves
    // both at 5.
    options += Digits(line) + u"," + Digits(line == raised ? value : 5);
  }
  return options;
}

// The sub-command goes in as the payload's first byte, so the length written by Plain counts it
// too.
std::vector<uint8_t> Frame(int8_t sub, const Game::DataWriter& body) {
  std::vector<uint8_t> payload{static_cast<uint8_t>(sub)};
  const auto bytes = body.ToByteArray();
  payload.insert(payload.end(), bytes.begin(), bytes.end());
  return ServerFrames::Plain(RefineDesk::General, payload);
}

}  // namespace

std::vector<std::vector<uint8_t>> RefineDesk::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement || frame.cmd != General) return {};
  const auto sub = frame.Sub();
  // Leaving here first matters because the copy below steps over one byte, which an empty payload
  // does not have.
  if (!sub) return {};
  // The payload without its sub-command byte.
  const std::vector<uint8_t> p(frame.payload.begin() + 1, frame.payload.end());
  if (*sub == EnchantSub) return Enchant(p);
  if (*sub == PreviewSub) return Preview(p);
  if (*sub == RefineSub) return Refine(p);
  return {};
}

std::vector<std::vector<uint8_t>> RefineDesk::Enchant(const std::vector<uint8_t>& p) {
  if (p.empty()) return {};
  const int32_t count = static_cast<int8_t>(p[0]);
  // Each entry takes three bytes after the count byte: two pieces need 1 + 3 * 2 = 7 bytes. The
  // count is read as signed, so 0x80 and above are refused as negative.
  if (count <= 0 || p.size() < 1 + 3 * static_cast<size_t>(count)) return {};
  const int32_t outcome = nextOutcome;
  // The turn moves on after the length checks, so a malformed request does not use up an outcome.
  nextOutcome = (nextOutcome + 1) % OutcomeCount;
  Game::DataWriter body;
  body.WriteBoolean(outcome == 0);
  body.WriteBoolean(outcome == 2);
  body.WriteByte(static_cast<int8_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const size_t at = 1 + 3 * static_cast<size_t>(i);
    const auto container = static_cast<int8_t>(p[at]);
    const int16_t index = ShortAt(p, at + 1);
    body.WriteByte(container);
    if (i == 0) {
      // From KitLevel 14 the three outcomes give 15, 14 and 13 in turn.
      const int32_t level = KitLevel + (outcome == 0 ? 1 : outcome == 2 ? -1 : 0);
      WriteSword(body, static_cast<int8_t>(level), index, u"159,1");
    } else {
      body.WriteShort(index);
    }
  }
  return {Frame(EnchantSub, body)};
}

std::vector<std::vector<uint8_t>> RefineDesk::Preview(const std::vector<uint8_t>& p) {
  if (p.size() < 3) return {};
  Game::DataWriter body;
  // The preview names each line's range.
  WriteSword(body, 0, ShortAt(p, 1), u"0,5,50;1,5,50");
  return {Frame(PreviewSub, body)};
}

std::vector<std::vector<uint8_t>> RefineDesk::Refine(const std::vector<uint8_t>& p) {
  if (p.size() < 6) return {};
  const auto container = static_cast<int8_t>(p[0]);
  const int16_t index = ShortAt(p, 1);
  const int16_t stone = ShortAt(p, 3);
  const int32_t line = static_cast<int8_t>(p[5]);
  refinedValue += 5;
  Game::DataWriter body;
  WriteSword(body, 0, index, StatLines(line, refinedValue));
  body.WriteByte(container);
  body.WriteShort(stone);
  return {Frame(RefineSub, body)};
}

}  // namespace Nuvero::Tools
